/*
 * Turns encoded records into frames and frames back into record bytes. Sending compresses and then
 * encrypts, setting an option bit for each step; `PlainBody` reads those bits and undoes the steps
 * in reverse. Every message carries a budget derived from a frame's size, or handed over by the
 * enclosing frame, which limits what decoding may allocate.
 */
#include "net/wire/CMessage.h"

#include "net/NetError.h"
#include "net/wire/ByteStream.h"
#include "net/wire/CCompressor.h"
#include "net/wire/CEncryptor.h"

CMessage::CMessage(EProtocolID id) : m_header{.ProtocolID = id, .Option = EOption::NoData} { SetSequenceNum(0); }

namespace {

/// Decrypting holds a block of padding beside what it gives, and the cipher's own state.
constexpr size_t kCipherRoom = 1024;

}  // namespace

// Parsing comes first because the budget is charged for the data it copies.
CMessage::CMessage(ByteView frame) {
    Parse(frame);
    TakeBudgetOf(frame.size());
}

CMessage::CMessage(ByteView frame, DecodingBudget budget) : m_budget(budget) { Parse(frame); }

void CMessage::Parse(ByteView frame) {
    if (frame.empty()) throw NetError("data is null or empty");
    if (frame.size() > kLargestFrameSize) throw NetError("the frame is larger than the protocol allows");
    ByteReader reader(frame);
    m_header.SequenceNum = reader.Read<int64_t>();
    m_header.ProtocolID = reader.Read<EProtocolID>();
    m_header.Option = reader.Read<EOption>();
    // A negative length counts as 0, and one beyond the frame's end is cut: a claimed 100 with 40
    // bytes left gives 40.
    const ByteView data = reader.Take(std::max(reader.Read<int32_t>(), 0));
    m_data.assign(data.begin(), data.end());
}

void CMessage::TakeBudgetOf(size_t frameSize) {
    m_budget = DecodingBudget(DecodingBudget::For(frameSize));
    if (!m_data.empty()) m_budget.Charge(m_data.size());
}

CMessage CMessage::FromProtocolData(EncodedRecord record, ByteView sharedKey) {
    CMessage message;
    message.m_header.ProtocolID = record.option.id;
    // Must follow the protocol's assignment, since the protocol decides whether the message is
    // numbered at all.
    message.SetSequenceNum(0);
    message.m_data = std::move(record.body);

    const uint32_t compressibleSize = record.option.CompressibleSize();
    // A threshold of 0 turns compression off. Compressing has to come before encrypting, as
    // ciphertext hardly shrinks.
    if (compressibleSize != 0 && message.m_data.size() >= compressibleSize) {
        message.m_header.AddOption(EOption::Compress);
        message.m_data = CCompressor::Compress(message.m_data);
    }
    if (record.option.IsEncrypt()) {
        if (sharedKey.empty()) throw NetError("Failed ProtocolData to Message - Invalid SharedKey");
        message.m_header.AddOption(EOption::Encrypt);
        message.m_data = CEncryptor::Encrypt(sharedKey, message.m_data);
    }
    message.TakeBudgetOf(message.Size());
    return message;
}

// The result views either `m_data` or `plain`, so both must outlive it.
ByteView CMessage::PlainBody(ByteView sharedKey, DecodingBudget& budget, Bytes& plain) const {
    ByteView body = m_data;
    if (m_header.IsExistOption(EOption::Encrypt)) {
        if (sharedKey.empty()) throw NetError("Failed Message to ProtocolData - Invalid SecretKey");
        // Charged before decrypting, so an unaffordable body throws before its memory is taken.
        // The plain bytes are never more than the encrypted ones.
        budget.Charge(body.size() + kCipherRoom);
        plain = CEncryptor::Decrypt(sharedKey, body);
        body = plain;
    }
    if (m_header.IsExistOption(EOption::Compress)) {
        // `body` may still view the old `plain` here; that holds because `Decompress` returns a
        // separate buffer before the assignment replaces it.
        plain = CCompressor::Decompress(body, budget);
        body = plain;
    }
    if (m_header.IsExistOption(EOption::ProtoBuf)) {
        throw NetError("Failed to deserialize: " + ToString(ProtocolID()) +
                       ". isProtoBuf : True exception: no record has that encoding\r\n");
    }
    return body;
}

// For protocols that are not resent the given number is ignored.
void CMessage::SetSequenceNum(int64_t sequenceNum) {
    m_header.SequenceNum = IsUnReSendableProtocol(ProtocolID()) ? kUnsequenced : sequenceNum;
}

// The order must match the reads in `Parse`.
Bytes CMessage::ToArray() const {
    ByteWriter writer;
    writer.Write(m_header.SequenceNum);
    writer.Write(m_header.ProtocolID);
    writer.Write(m_header.Option);
    writer.Write(static_cast<int32_t>(m_data.size()));
    writer.Append(m_data);
    return std::move(writer).Finish();
}
