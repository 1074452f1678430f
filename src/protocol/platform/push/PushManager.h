#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/SingletonComponent.h"
#include "messages/Enums.h"
#include "messages/ErrorCode.h"

struct CRefPushInfo;

/// Keeps the player's push level in step with the server and, while the game is in the background, has the device
/// remind the player of what becomes ready: packs, the daily offer, quest rewards, or simply to come back.
class PushManager : public SingletonComponent<PushManager> {
public:
    /// One planned notification.
    struct PushInfo {
        /// Seconds from now.
        int64_t remainTime = 0;
        std::string title;
        std::string message;
        int id = 0;
    };

    /// What the features above report of their timers. Unset ones report nothing ready.
    struct Sources {
        std::function<bool()> isFreePackReady;
        /// Seconds until each free-pack slot recharges, in slot order; negative for one that is ready.
        std::function<std::vector<double>()> freePackRecharges;
        /// Seconds until the winning pack that opens last is open, when one is unlocking.
        std::function<std::optional<int64_t>()> winningPackOpenSeconds;
        std::function<bool()> isWinningPackOpenable;
        std::function<bool()> isFlagPackReady;
        std::function<bool()> isQuestRewardReady;
    };

    static constexpr int pushid_callback = 1000;

    /// Asks the server for `PUSH_ON` every time it is read while no level was ever chosen.
    EPushConfigLevel GetPushConfigLevel() const;
    void SendChangePushConfigLevel(EPushConfigLevel level);
    void ReceiveChangePushConfigLevel(EErrorCode errorCode);
    void SetLocalConfigLevel(int pushConfigLevel);

    void ClearPush();
    void Return() { ClearPush(); }
    void Background();
    void PlayPush(int64_t remainTime, const std::string& title, const std::string& message, int id);
    /// What `Background` would schedule now, in order.
    std::vector<PushInfo> PlanPushes() const;

    Sources sources;
    /// The level changed; the settings popup refreshes its switches.
    Event<> PushLevelChanged;

private:
    void OnStart() override;
    void OnApplicationPause(bool paused) override;
    void Plan(const CRefPushInfo& row, std::vector<PushInfo>& planned) const;
    bool IsInNightWindow(int64_t remainTime) const;
    int64_t DailyOfferDelay(int value) const;

    EPushConfigLevel m_tempChangePushLevel = EPushConfigLevel::NONE;
    bool bIsFirst = true;
    bool m_isMakePush = false;
};
