#pragma once

#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

#include "base/time/Clock.h"
#include "net/wire/CMessage.h"

/// A message that was sent and is not yet acknowledged.
struct CSendingMessage {
    CSendingMessage(CMessage message, DateTime now) : Message(std::move(message)), SendTime(now) { Reset(now); }

    void Reset(DateTime now);
    /// Each resend waits a second longer than the one before, up to five.
    void IncReSendCnt(DateTime now);

    CMessage Message;
    DateTime SendTime;
    uint8_t ReSendCnt = 0;
    DateTime NextReSendTime;
};

/// The tables that make delivery reliable and ordered, for either end of a session. Safe on any thread.
class CMessageProcessor {
public:
    struct ResendCheck {
        std::vector<CMessage> reSendMessages;
        /// Set when a message was resent too often, which means that the connection is dead.
        std::optional<EProtocolID> exceedProtocolID;
    };

    explicit CMessageProcessor(const Clock& clock) : m_clock(clock) {}

    void Reset();
    /// Takes over the other's state; its parked messages and pending acknowledgements move here.
    void FromCopy(CMessageProcessor& other);
    /// Never less than five.
    void SetMaxReSendCnt(int count);

    /// Numbers the message and keeps a copy until it is acknowledged. Leaves an unresendable one alone.
    void AddSendingMessage(CMessage& message);
    void RemoveSendingMessages(std::span<const int64_t> sequenceNums);
    /// Looks at most once a second.
    ResendCheck CheckSendingMessages();
    void ResetSendingMessageResendCnt();

    /// Parks a message that was sent while offline.
    void AddPendingSendMessage(CMessage message);
    /// Takes out the oldest twenty.
    std::vector<CMessage> ProcessablePendingSendMessages();

    /// Takes a received message and gives those whose turn has come, in order. Duplicates are dropped.
    std::vector<CMessage> ProcessableRecvMessages(CMessage message);

    /// Notes a number to acknowledge.
    void AddRecvedProtocolSequenceNum(int64_t sequenceNum);
    /// Takes out all noted numbers.
    std::vector<int64_t> GetRecvedProtocolSequenceNums();

private:
    static constexpr int kLeastReSendCnt = 5;

    struct Tables {
        std::map<int64_t, CSendingMessage> sending;
        std::map<int64_t, CMessage> early;
        std::deque<CMessage> parked;
        std::vector<int64_t> toAcknowledge;
        int64_t latestSendingSequenceNum = 0;
        int64_t lastHandledRecvSequenceNum = 0;
        DateTime nextCheckTime;
    };

    const Clock& m_clock;
    std::recursive_mutex m_mutex;
    Tables m_tables;
    int m_maxReSendCnt = kLeastReSendCnt;
};
