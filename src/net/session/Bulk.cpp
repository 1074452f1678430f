#include "net/session/Bulk.h"

#include <utility>

#include "net/session/SystemProtocol.h"

namespace {

bool TravelsAlone(const CMessage& message) {
    return IsUnReSendableProtocol(message.ProtocolID()) || message.ProtocolID() == BulkProtocol::NotifyMessages ||
           message.SequenceNum() >= 1;
}

}  // namespace

std::vector<CMessage> PackIntoBulks(std::deque<CMessage> queue, size_t maxLength) {
    std::vector<CMessage> packed;
    CPData_NotifyMessages batch;
    size_t batchLength = 0;
    const auto closeBatch = [&] {
        packed.push_back(CMessage::FromProtocolData(std::exchange(batch, {})));
        batchLength = 0;
    };

    for (; !queue.empty(); queue.pop_front()) {
        CMessage& message = queue.front();
        const bool batchable = !TravelsAlone(message);
        // Even an empty batch is closed: an oversized frame is preceded by a bulk without frames.
        if (batchable && batchLength + message.Size() > maxLength) closeBatch();
        if (batchable && (queue.size() > 1 || !batch.Datas.empty())) {
            batchLength += message.Size();
            batch.Datas.emplace_back(message.ToArray());
        } else {
            packed.push_back(std::move(message));
        }
    }
    if (!batch.Datas.empty()) closeBatch();
    return packed;
}

std::vector<CMessage> UnpackBulk(CMessage message) {
    std::vector<CMessage> frames;
    if (message.ProtocolID() != BulkProtocol::NotifyMessages) {
        frames.push_back(std::move(message));
    } else if (const auto bulk = message.ToProtocolData<CPData_NotifyMessages>()) {
        for (const ByteArray& frame : bulk->Datas) {
            if (!frame.empty()) frames.emplace_back(frame);
        }
    }
    return frames;
}
