#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <type_traits>
#include <vector>

/// Room for the element arrays of many lists, which decoding fills one after another: one allocation where each list
/// would make its own. It is freed with the last list that was given room in it.
class alignas(std::max_align_t) ListBlock {
public:
    /// A block of `bytes`, held once by its maker.
    static ListBlock* Make(size_t bytes) { return new (::operator new(sizeof(ListBlock) + bytes)) ListBlock(bytes); }

    /// `bytes` of the room left, aligned to `align`, or null when they do not fit.
    void* Take(size_t bytes, size_t align) {
        if (!HasRoom(bytes, align)) return nullptr;
        const uintptr_t at = Aligned(align);
        m_next = at + bytes;
        return reinterpret_cast<void*>(at);
    }
    bool HasRoom(size_t bytes, size_t align) const {
        const uintptr_t at = Aligned(align);
        return at <= m_limit && bytes <= m_limit - at;
    }
    bool Holds(const void* memory) const {
        const auto at = reinterpret_cast<uintptr_t>(memory);
        return at >= Begin() && at < m_limit;
    }
    /// Hands out no more room, so that only the thread that filled the block ever writes to it: a list that grows
    /// later takes its room from the heap.
    void Close() { m_next = m_limit; }

    void Hold() { m_users.fetch_add(1, std::memory_order_relaxed); }
    void Release() {
        if (m_users.fetch_sub(1, std::memory_order_acq_rel) == 1) {
            this->~ListBlock();
            ::operator delete(this);
        }
    }

private:
    /// Where room aligned to `align` would begin.
    uintptr_t Aligned(size_t align) const { return (m_next + align - 1) & ~(align - 1); }

    explicit ListBlock(size_t bytes) : m_next(Begin()), m_limit(Begin() + bytes) {}
    uintptr_t Begin() const { return reinterpret_cast<uintptr_t>(this + 1); }

    std::atomic<size_t> m_users{1};
    uintptr_t m_next;
    uintptr_t m_limit;
};

/// Takes a list's elements from the block that it was made with, while there is room, and from the heap otherwise.
/// A list holds its block for as long as it lives, wherever it is moved; a copy of it is on the heap.
template <class T>
class RecordAllocator {
public:
    using value_type = T;
    using propagate_on_container_copy_assignment = std::false_type;
    using propagate_on_container_move_assignment = std::true_type;
    using propagate_on_container_swap = std::true_type;
    using is_always_equal = std::false_type;

    RecordAllocator() noexcept = default;
    explicit RecordAllocator(ListBlock* block) noexcept : m_block(block) {
        if (m_block) m_block->Hold();
    }
    RecordAllocator(const RecordAllocator& other) noexcept : RecordAllocator(other.m_block) {}
    template <class U>
    RecordAllocator(const RecordAllocator<U>& other) noexcept : RecordAllocator(other.Block()) {}
    RecordAllocator& operator=(const RecordAllocator& other) noexcept {
        if (other.m_block) other.m_block->Hold();
        if (m_block) m_block->Release();
        m_block = other.m_block;
        return *this;
    }
    ~RecordAllocator() {
        if (m_block) m_block->Release();
    }

    T* allocate(size_t count) {
        if (m_block) {
            if (void* room = m_block->Take(count * sizeof(T), alignof(T))) return static_cast<T*>(room);
        }
        return std::allocator<T>().allocate(count);
    }
    void deallocate(T* elements, size_t count) noexcept {
        if (m_block && m_block->Holds(elements)) return;
        std::allocator<T>().deallocate(elements, count);
    }
    RecordAllocator select_on_container_copy_construction() const { return {}; }

    ListBlock* Block() const { return m_block; }

    template <class U>
    bool operator==(const RecordAllocator<U>& other) const {
        return m_block == other.Block();
    }

private:
    ListBlock* m_block = nullptr;
};

/// A list of data records. Like any field that holds a record, an element may be absent.
template <class Record>
using RecordList = std::vector<std::shared_ptr<Record>, RecordAllocator<std::shared_ptr<Record>>>;
