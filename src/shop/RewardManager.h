#pragma once

#include <map>
#include <memory>

#include "core/SingletonComponent.h"
#include "messages/ErrorCode.h"
#include "messages/RewardMessages.h"

/// The one-time rewards, such as the one for linking a social account: how often the player has had each, and the
/// claim.
class RewardManager : public SingletonComponent<RewardManager> {
public:
    using Claimed = Callback<EErrorCode, int>;

    void Init() { m_dicRewardInfos.clear(); }
    void SetRewardInfos(const RecordList<CPlayerRewardInfo>& infos);
    std::shared_ptr<CPlayerRewardInfo> GetRewardInfos(int rewardID) const;
    bool CanSendReward(int rewardID) const;
    void SendRequestRewardReq(int rewardID, Claimed callback);
    /// Reports the code with the id of the latest claim.
    void RequestRewardAck(EErrorCode code) { m_CallbackRewardAck(code, m_SendRewardID); }

private:
    std::map<int, std::shared_ptr<CPlayerRewardInfo>> m_dicRewardInfos;
    int m_SendRewardID = 0;
    Claimed m_CallbackRewardAck;
};
