#include "net/wire/CMessage.h"

#include "net/NetError.h"
#include "net/wire/ByteStream.h"
#include "net/wire/CCompressor.h"
#include "net/wire/CEncryptor.h"

CMessage::CMessage(EProtocolID id) : m_header{.ProtocolID = id, .Option = EOption::NoData} { SetSequenceNum(0); }

CMessage::CMessage(ByteView frame) {
    if (frame.empty()) throw NetError("data is null or empty");
    if (frame.size() > kLargestFrameSize) throw NetError("the frame is larger than the protocol allows");
    ByteReader reader(frame);
    m_header.SequenceNum = reader.Read<int64_t>();
    m_header.ProtocolID = reader.Read<EProtocolID>();
    m_header.Option = reader.Read<EOption>();
    const ByteView data = reader.Take(std::max(reader.Read<int32_t>(), 0));
    m_data.assign(data.begin(), data.end());
}

CMessage CMessage::FromProtocolData(EncodedRecord record, ByteView sharedKey) {
    CMessage message;
    message.m_header.ProtocolID = record.option.id;
    message.SetSequenceNum(0);
    message.m_data = std::move(record.body);

    const uint32_t compressibleSize = record.option.CompressibleSize();
    if (compressibleSize != 0 && message.m_data.size() >= compressibleSize) {
        message.m_header.AddOption(EOption::Compress);
        message.m_data = CCompressor::Compress(message.m_data);
    }
    if (record.option.IsEncrypt()) {
        if (sharedKey.empty()) throw NetError("Failed ProtocolData to Message - Invalid SharedKey");
        message.m_header.AddOption(EOption::Encrypt);
        message.m_data = CEncryptor::Encrypt(sharedKey, message.m_data);
    }
    return message;
}

Bytes CMessage::PlainBody(ByteView sharedKey) const {
    Bytes body = m_data;
    if (m_header.IsExistOption(EOption::Encrypt)) {
        if (sharedKey.empty()) throw NetError("Failed Message to ProtocolData - Invalid SecretKey");
        body = CEncryptor::Decrypt(sharedKey, body);
    }
    if (m_header.IsExistOption(EOption::Compress)) body = CCompressor::Decompress(body);
    if (m_header.IsExistOption(EOption::ProtoBuf)) {
        throw NetError("Failed to deserialize: " + ToString(ProtocolID()) +
                       ". isProtoBuf : True exception: no record has that encoding\r\n");
    }
    return body;
}

void CMessage::SetSequenceNum(int64_t sequenceNum) {
    m_header.SequenceNum = IsUnReSendableProtocol(ProtocolID()) ? kUnsequenced : sequenceNum;
}

Bytes CMessage::ToArray() const {
    ByteWriter writer;
    writer.Write(m_header.SequenceNum);
    writer.Write(m_header.ProtocolID);
    writer.Write(m_header.Option);
    writer.Write(static_cast<int32_t>(m_data.size()));
    writer.Append(m_data);
    return std::move(writer).Finish();
}
