#include "net/session/Bulk.h"

#include <utility>

#include "net/session/SystemProtocol.h"

namespace {

/// The bytes of a frame before its data.
constexpr size_t kFrameHead = CMessage::CHeader::Size + sizeof(int32_t);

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
        return frames;
    }
    DecodingBudget budget = message.Budget();
    const auto bulk = message.ToProtocolData<CPData_NotifyMessages>(budget);
    if (!bulk) return frames;

    // The frames are held beside the bulk while they are made, and beside each other, with the bulk gone, while each
    // of them is decoded in turn: each may then allocate what the bulk's frame leaves beside them all.
    DecodingBudget each = message.Budget();
    const auto hold = [&](size_t bytes) {
        budget.Charge(bytes);
        each.Charge(bytes);
    };
    hold(bulk->Datas.size() * sizeof(CMessage));
    for (const ByteArray& frame : bulk->Datas) {
        if (frame.size() > kFrameHead) hold(frame.size() - kFrameHead);
    }
    frames.reserve(bulk->Datas.size());
    for (const ByteArray& frame : bulk->Datas) {
        if (!frame.empty()) frames.emplace_back(frame, each);
    }
    return frames;
}
