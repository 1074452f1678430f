#pragma once

#include <cstddef>

/// What decoding a frame may still allocate. A frame may cost `kMemoryPerFrameByte` times its size and `kMemorySlack`
/// at once; every allocation that decoding makes is charged first, so that a frame which needs more is refused
/// before the allocation that would exceed its share, whatever its block's compression ratio.
class DecodingBudget {
public:
    static constexpr size_t kMemoryPerFrameByte = 64;
    static constexpr size_t kMemorySlack = 1024 * 1024;

    /// What decoding a frame of `frameSize` bytes may hold at once.
    static constexpr size_t For(size_t frameSize) { return kMemoryPerFrameByte * frameSize + kMemorySlack; }

    /// What the heap takes for `bytes`: its own header and room rounded to whole units, and never less than its least
    /// piece.
    static constexpr size_t CostOf(size_t bytes) {
        const size_t piece = (bytes + kHeapHeader + kHeapUnit - 1) & ~(kHeapUnit - 1);
        return piece < kLeastPiece ? kLeastPiece : piece;
    }

    explicit constexpr DecodingBudget(size_t allowance) : m_left(allowance) {}

    size_t Left() const { return m_left; }
    bool Affords(size_t bytes) const { return CostOf(bytes) <= m_left; }
    /// Takes the cost of an allocation of `bytes`, or throws `NetError` when less is left.
    void Charge(size_t bytes) {
        if (!Affords(bytes)) [[unlikely]]
            Refuse();
        m_left -= CostOf(bytes);
    }
    /// Gives back `cost` of what was charged, for memory that decoding has freed again.
    void Return(size_t cost) { m_left += cost; }

private:
    static constexpr size_t kHeapHeader = 8;
    static constexpr size_t kHeapUnit = 16;
    static constexpr size_t kLeastPiece = 32;

    [[noreturn]] static void Refuse();

    size_t m_left;
};
