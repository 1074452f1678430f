/*
 * Keeps the books for reliable, ordered delivery at one end of a session. Outgoing messages get a
 * number and stay in a table until they are acknowledged, while a regular check hands back those
 * that are due again or reports that one has used up its resends. Incoming messages are held until
 * the numbers before them have come. The tables are shared under one recursive mutex, and nothing
 * here touches a socket: the caller sends what it is given.
 */
#include "net/session/CMessageProcessor.h"

#include <utility>

namespace {

constexpr TimeSpan kFirstResendDelay = TimeSpan::FromMilliseconds(500);
constexpr int kLongestResendSeconds = 5;
constexpr TimeSpan kCheckInterval = TimeSpan::FromSeconds(1);
constexpr size_t kParkedPerResume = 20;

}  // namespace

void CSendingMessage::Reset(DateTime now) {
    ReSendCnt = 0;
    NextReSendTime = now + kFirstResendDelay;
}

void CSendingMessage::IncReSendCnt(DateTime now) {
    ++ReSendCnt;
    // The count is raised first, so the waits after successive resends are 1, 2, 3, 4, 5 and again
    // 5 seconds.
    NextReSendTime = now.AddSeconds(std::min<int>(ReSendCnt, kLongestResendSeconds));
}

void CMessageProcessor::Reset() {
    const std::scoped_lock lock(m_mutex);
    // The resend limit lies outside the tables and survives.
    m_tables = {};
}

void CMessageProcessor::FromCopy(CMessageProcessor& other) {
    // Copying from itself would go on to clear its own parked messages and acknowledgements.
    if (&other == this) return;
    const std::scoped_lock lock(m_mutex, other.m_mutex);
    m_tables = other.m_tables;
    other.m_tables.parked.clear();
    other.m_tables.toAcknowledge.clear();
}

void CMessageProcessor::SetMaxReSendCnt(int count) {
    const std::scoped_lock lock(m_mutex);
    m_maxReSendCnt = std::max(count, kLeastReSendCnt);
}

void CMessageProcessor::AddSendingMessage(CMessage& message) {
    if (IsUnReSendableProtocol(message.ProtocolID())) return;
    const std::scoped_lock lock(m_mutex);
    // Numbers start at 1, so 0 can mark a message that has none yet.
    message.SetSequenceNum(++m_tables.latestSendingSequenceNum);
    m_tables.sending.try_emplace(message.SequenceNum(), message, m_clock.UtcNow());
}

void CMessageProcessor::RemoveSendingMessages(std::span<const int64_t> sequenceNums) {
    const std::scoped_lock lock(m_mutex);
    for (const int64_t number : sequenceNums) m_tables.sending.erase(number);
}

CMessageProcessor::ResendCheck CMessageProcessor::CheckSendingMessages() {
    const std::scoped_lock lock(m_mutex);
    const DateTime now = m_clock.UtcNow();
    if (now < m_tables.nextCheckTime) return {};
    m_tables.nextCheckTime = now + kCheckInterval;

    ResendCheck result;
    for (auto& [number, sending] : m_tables.sending) {
        if (sending.ReSendCnt >= m_maxReSendCnt) {
            // All counts start afresh, so that the next connection gets its full number of
            // resends. This call locks again, which the mutex allows because it is recursive.
            // Resends gathered so far are not returned; they fall due again in half a second.
            ResetSendingMessageResendCnt();
            return {.exceedProtocolID = sending.Message.ProtocolID()};
        }
        if (sending.NextReSendTime <= now) {
            sending.IncReSendCnt(now);
            result.reSendMessages.push_back(sending.Message);
        }
    }
    return result;
}

void CMessageProcessor::ResetSendingMessageResendCnt() {
    const std::scoped_lock lock(m_mutex);
    for (auto& [number, sending] : m_tables.sending) sending.Reset(m_clock.UtcNow());
}

void CMessageProcessor::AddPendingSendMessage(CMessage message) {
    const std::scoped_lock lock(m_mutex);
    m_tables.parked.push_back(std::move(message));
}

std::vector<CMessage> CMessageProcessor::ProcessablePendingSendMessages() {
    const std::scoped_lock lock(m_mutex);
    std::vector<CMessage> messages;
    // What is beyond the limit stays parked for a later call.
    for (auto& parked = m_tables.parked; !parked.empty() && messages.size() < kParkedPerResume; parked.pop_front()) {
        messages.push_back(std::move(parked.front()));
    }
    return messages;
}

std::vector<CMessage> CMessageProcessor::ProcessableRecvMessages(CMessage message) {
    const std::scoped_lock lock(m_mutex);
    std::vector<CMessage> released;
    // With 3 handled last, 5 is held in the table; when 4 comes, the loop below releases 4 and 5.
    // A second 4 is then no longer above the last handled number and is dropped, unless its
    // protocol is an unresendable one.
    if (const int64_t number = message.SequenceNum(); number > m_tables.lastHandledRecvSequenceNum) {
        m_tables.early.try_emplace(number, std::move(message));
    } else if (IsUnReSendableProtocol(message.ProtocolID())) {
        released.push_back(std::move(message));
    }
    while (auto next = m_tables.early.extract(m_tables.lastHandledRecvSequenceNum + 1)) {
        released.push_back(std::move(next.mapped()));
        ++m_tables.lastHandledRecvSequenceNum;
    }
    return released;
}

void CMessageProcessor::AddRecvedProtocolSequenceNum(int64_t sequenceNum) {
    const std::scoped_lock lock(m_mutex);
    m_tables.toAcknowledge.push_back(sequenceNum);
}

std::vector<int64_t> CMessageProcessor::GetRecvedProtocolSequenceNums() {
    const std::scoped_lock lock(m_mutex);
    // Taking and clearing are one step under the lock, so a number noted meanwhile on another
    // thread is not lost.
    return std::exchange(m_tables.toAcknowledge, {});
}
