#pragma once

#include <cstdint>
#include <string>

#include "base/OrderedMap.h"
#include "messages/Enums.h"

/// The requests of the account, its settings and the developers' console. `FishingNetwork` sends them, with the blocker
/// that the catalogue gives each; a caller includes only this header.
class PlayerRequests {
public:
    static PlayerRequests& Instance();

    void SendCheckInterlockedPlatformReq(EPlatform platformType, const std::string& platformID);
    void SendInterlockPlatformReq(EPlatform platformType, const std::string& platformID, const std::string& firstName,
                                  const std::string& lastName);
    void SendChangeABTestConfigReq(int id, int64_t groupID);
    void SendNotifyCompleteTutorialStep(int tutorialStep);
    void SendNotifyRetentionInfo(int retentionMinute);
    void SendChangePlayerPrivacyPolicyReq(EPrivacyPolicyType policyType, bool isUnder16, bool isAllowTargetedVideoAds,
                                          bool isCheckPrivacyPolicy);
    void SendChangePushConfigLevelReq(EPushConfigLevel level);
    void SendCheatReq(ECheatCommand command, const OrderedMap<std::string, std::string>& parameters);
};
