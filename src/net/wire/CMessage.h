#pragma once

#include <limits>

#include "net/ProtocolData.h"
#include "net/wire/CBinaryConverter.h"

/// The largest frame that a client takes from its socket: a bulk at the largest size that a session may agree on,
/// encrypted, with room to spare for a record of the game that travels alone.
constexpr size_t kLargestFrameSize = 512 * 1024;

/// A record that is encoded but not yet framed. Any record converts to it.
struct EncodedRecord {
    template <ProtocolData Record>
    EncodedRecord(const Record& record) : option(Record::Protocol), body(CBinaryConverter::Serialize(record)) {}

    ProtocolOption option;
    Bytes body;
};

/// One frame: a header, and a record that may be compressed and encrypted.
class CMessage {
public:
    enum class EOption : uint8_t { None = 0, Encrypt = 1, Compress = 2, NoData = 4, ProtoBuf = 8, All = 255 };

    struct CHeader {
        static constexpr size_t Size = 13;

        int64_t SequenceNum = 0;
        EProtocolID ProtocolID{};
        EOption Option{};

        void AddOption(EOption bits) { Option = EOption(uint8_t(Option) | uint8_t(bits)); }
        void RemoveOption(EOption bits) { Option = EOption(uint8_t(Option) & ~uint8_t(bits)); }
        bool IsExistOption(EOption bits) const { return (uint8_t(Option) & uint8_t(bits)) == uint8_t(bits); }
    };

    /// The sequence number of a message that is never numbered.
    static constexpr int64_t kUnsequenced = std::numeric_limits<int64_t>::min();

    CMessage() = default;
    /// A message without a record.
    explicit CMessage(EProtocolID id);
    /// Parses a frame. Fields that a short one lacks read as 0; an empty one throws `NetError`. Decoding its record
    /// may allocate what the frame's budget leaves beside the message.
    explicit CMessage(ByteView frame);
    /// The same for a frame that came inside another, whose decoding may allocate what `budget` leaves.
    CMessage(ByteView frame, DecodingBudget budget);

    /// Throws `NetError` when the record is an encrypted one and there is no key.
    static CMessage FromProtocolData(EncodedRecord record, ByteView sharedKey = {});

    /// Nothing when the message carries no record. Throws `NetError` on one that cannot be read, and on one whose
    /// decoding needs more memory than the message's budget affords.
    template <ProtocolData Record>
    std::optional<Record> ToProtocolData(ByteView sharedKey = {}) const {
        DecodingBudget budget = m_budget;
        return ToProtocolData<Record>(budget, sharedKey);
    }
    /// The same, charging what decoding allocates to `budget`. The record stays charged, and the plain bytes that it
    /// was decoded from are given back.
    template <ProtocolData Record>
    std::optional<Record> ToProtocolData(DecodingBudget& budget, ByteView sharedKey = {}) const {
        if (m_data.empty()) return std::nullopt;
        Bytes plain;
        const size_t left = budget.Left();
        const ByteView body = PlainBody(sharedKey, budget, plain);
        const size_t bodyCost = left - budget.Left();
        auto record = CBinaryConverter::Deserialize<Record>(body, budget);
        budget.Return(bodyCost);
        return record;
    }
    /// What decoding the record may allocate.
    const DecodingBudget& Budget() const { return m_budget; }

    int64_t SequenceNum() const { return m_header.SequenceNum; }
    void SetSequenceNum(int64_t sequenceNum);
    EProtocolID ProtocolID() const { return m_header.ProtocolID; }
    EOption Option() const { return m_header.Option; }

    /// The length of the frame.
    size_t Size() const { return CHeader::Size + sizeof(int32_t) + m_data.size(); }
    Bytes ToArray() const;

private:
    /// The record's bytes: the data, or what decrypting and unwrapping it gave, which `plain` then holds.
    ByteView PlainBody(ByteView sharedKey, DecodingBudget& budget, Bytes& plain) const;
    /// Sets the header and the data from a frame.
    void Parse(ByteView frame);
    /// The budget of a frame of `frameSize` bytes, less the message's data.
    void TakeBudgetOf(size_t frameSize);

    CHeader m_header;
    Bytes m_data;
    DecodingBudget m_budget{DecodingBudget::For(0)};
};
