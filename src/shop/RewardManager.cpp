/*
 * Keeps how often each reward was had, compares that with the reference table's limit, and passes
 * claims on through `ShopRequests`.
 */
#include "shop/RewardManager.h"

#include "protocol/requests/ShopRequests.h"
#include "refdata/tables/CReferenceManager.h"

void RewardManager::SetRewardInfos(const RecordList<CPlayerRewardInfo>& infos) {
    for (const auto& info : infos) {
        // Records are merged by id: a newer one replaces the held one, and ids not in the list
        // stay.
        if (info) m_dicRewardInfos[info->ID] = info;
    }
}

std::shared_ptr<CPlayerRewardInfo> RewardManager::GetRewardInfos(int rewardID) const {
    const auto found = m_dicRewardInfos.find(rewardID);
    return found == m_dicRewardInfos.end() ? nullptr : found->second;
}

bool RewardManager::CanSendReward(int rewardID) const {
    const CRefReward* row = CReferenceManager::Instance().FindRefReward(rewardID);
    const auto info = GetRewardInfos(rewardID);
    // With a RewardCount of 1, a Count of 0 passes and 1 does not; an id without a held record is
    // refused.
    return row && info && info->Count < row->RewardCount;
}

void RewardManager::SendRequestRewardReq(int rewardID, Claimed callback) {
    m_SendRewardID = rewardID;
    m_CallbackRewardAck = std::move(callback);
    ShopRequests::Instance().SendRequestRewardReq(rewardID);
}
