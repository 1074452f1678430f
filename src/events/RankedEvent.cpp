/*
 * Runs what a ranked season shares: a queue that offers rewards one after another, one optional
 * deadline, and a settlement countdown that lives as a routine on the host. A settlement that runs
 * out calls OnSettled, while one cut short through StopCOCheckReward does not. Either way the
 * settlement listeners are told nullopt.
 */
#include "events/RankedEvent.h"

#include "core/CommonDefine.h"
#include "protocol/requests/EventRequests.h"
#include "refdata/DataManager.h"

RankedEvent::RankedEvent(Component& host, std::vector<EEventType> rewardTypes)
    : m_eventInfo{.EventType = rewardTypes.front()}, m_eventRankingRewardInfoQueue(rewardTypes), m_host(host) {}

void RankedEvent::SendReceiveEventRewardReq() {
    m_eventRankingRewardInfoQueue.Offer({&m_host, [this] { RefreshUIs(); }});
}

void RankedEvent::OnReceiveEventRewardAck() {
    // The claimed head leaves the queue before the redraw, so that CanReceiveReward already
    // answers for the rewards that remain.
    m_eventRankingRewardInfoQueue.RemoveHead();
    RefreshUIs();
    SendReceiveEventRewardReq();
}

void RankedEvent::InitOpenPopupRankTime() { m_openPopupRankTime.Start(CommonDefine::Values().TotalRankCooltime); }

void RankedEvent::InitOpenPopupMyRankTime() { m_openPopupMyRankTime.Start(CommonDefine::Values().MyRankCooltime); }

void RankedEvent::InitEndFishingRankTime() {
    m_endFishingRankTime.Start(DataManager::Instance().GetCommonConfig<int>("InOutRankCooltime") + 1.0);
}

void RankedEvent::SetTimer(DateTime targetTime) {
    m_targetTime = targetTime;
    UpdateTimer();
}

void RankedEvent::UpdateTimer() {
    if (m_targetTime && *m_targetTime <= ServerNow()) FireTimer();
}

void RankedEvent::FireTimer() {
    if (!m_targetTime) return;
    // Disarmed before OnTimer, which may arm the next deadline through SetTimer without having it
    // wiped here afterwards.
    m_targetTime.reset();
    OnTimer();
}

void RankedEvent::StartSettlement(int seconds) {
    // A settlement still running is stopped first, so its listeners hear nullopt before they hear
    // the new end.
    StopCOCheckReward();
    m_coCheckReward = m_host.StartRoutine(COCheckRewardRoutine(ServerNow().AddSeconds(seconds)));
}

Routine RankedEvent::COCheckRewardRoutine(DateTime end) {
    m_onSetInSettlement(end);
    while (end > ServerNow()) co_await NextFrame{};
    m_onSetInSettlement(std::nullopt);
    // The routine is still executing here, so the handle is emptied by hand before OnSettled asks
    // for or starts anything.
    m_coCheckReward = {};
    OnSettled();
}

void RankedEvent::StopCOCheckReward() {
    if (!IsSettlemneting()) return;
    m_coCheckReward.Stop();
    m_onSetInSettlement(std::nullopt);
}

void RankedEvent::CheckRewardAndRejoin() {
    EventRequests::Instance().SendNotifyEventCheckReward(m_eventInfo.EventType);
    if (IsRunning()) m_host.StartRoutine(JoinNextFrame());
}

void RankedEvent::EndSettlementByReward() {
    if (!IsSettlemneting()) return;
    StopCOCheckReward();
    if (IsRunning()) m_host.StartRoutine(JoinNextFrame());
}

Routine RankedEvent::JoinNextFrame() {
    co_await NextFrame{};
    Join();
}

void RankedEvent::ClearData() {
    m_openPopupRankTime.Clear();
    m_openPopupMyRankTime.Clear();
    m_endFishingRankTime.Clear();
    StopCOCheckReward();
}
