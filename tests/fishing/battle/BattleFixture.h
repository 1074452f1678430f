/*
 * Lets a test play the battle server by calling the `BattleManager` notification handlers
 * directly, with profiles, players and results built by small helpers. The sandbox's own handlers
 * for the battle requests are replaced with empty ones, so no scripted answer interferes, while a
 * listener notes what the client sent. A battle usually runs through `Found`, `Start`,
 * `RivalCatch` and a handed-over `Result`, though a test may begin at `Start`.
 */
#pragma once

#include <vector>

#include "core/popups/PanelRegistry.h"
#include "fishing/BattleManager.h"
#include "fishing/screens/battle/PanelBattleMain.h"
#include "fishing/screens/battle/PanelBattleResult.h"
#include "fishing/screens/battle/PanelSelectLure.h"
#include "fishing/screens/battle/PanelVsMatching.h"
#include "messages/AccountMessages.h"
#include "messages/BattleMessages.h"
#include "protocol/CNetworkManager.h"
#include "tests/tackle/ScreenFixture.h"

/// The game in the lobby against the sandbox, where a test plays the battle's notifications itself, so that a
/// screen's edge can be shown that the scripted opponent would not reach. The requests the client sends are noted.
class BattleFixture : public ScreenFixture {
protected:
    static constexpr int64_t kRivalPID = 990001;
    static constexpr uint8_t kMap = 1;

    explicit BattleFixture(std::string_view scenarios = "veteran") : ScreenFixture(scenarios) {
        // The test answers for the server: the battle's requests are only noted.
        servers.server.On<C2GSProtocol_NotifySearchBattle>([](sandbox::Session&, const auto&) {});
        servers.server.On<C2GSProtocol_JoinBattleRoomReq>([](sandbox::Session&, const auto&) {});
        servers.server.On<C2GSProtocol_NotifyPickLure>([](sandbox::Session&, const auto&) {});
        servers.server.On<C2GSProtocol_NotifySendChat>([](sandbox::Session&, const auto&) {});
        for (const EProtocolID id :
             {C2GSProtocol::NotifyCancelBattle, C2GSProtocol::NotifyReadyOK, C2GSProtocol::NotifyLeaveBattleRoom})
            servers.server.On(id, [](sandbox::Session&) {});
        // Notes the id of each request the server receives, the silenced ones included. A lure
        // pick is also decoded for its lure; one that cannot be decoded still counts in `sent` but
        // adds nothing to `picks`.
        servers.server.RequestReceived.Add([this](sandbox::Session&, const CMessage& message) {
            sent.push_back(message.ProtocolID());
            if (message.ProtocolID() == C2GSProtocol::NotifyPickLure) {
                if (const auto pick = message.ToProtocolData<C2GSProtocol_NotifyPickLure>({}))
                    picks.push_back(pick->LureID);
            }
        });
    }

    static BattleManager& Battle() { return BattleManager::Instance(); }
    template <class Panel>
    static Ref<Panel> Get() {
        return PanelRegistry::Instance().Get<Panel>();
    }
    int Count(EProtocolID id) const { return static_cast<int>(std::count(sent.begin(), sent.end(), id)); }

    // The flag decides the name as well: an AI profile is called "Rival", any other "Me". Both
    // carry the same 120 trophies.
    static std::shared_ptr<CBattleProfileInfo> Profile(int64_t pid, bool ai = false) {
        return std::make_shared<CBattleProfileInfo>(
            CBattleProfileInfo{.IsAI = ai, .PID = pid, .Trophy = 120, .ProfileName = ai ? "Rival" : "Me"});
    }
    // Only the rival's id makes an AI profile. The lures are all given level 1, and the fish
    // become point entries with no points set yet.
    static std::shared_ptr<CBattlePlayerInfo> Player(int64_t pid, std::vector<int> lures, std::vector<int> fish) {
        auto player = std::make_shared<CBattlePlayerInfo>();
        player->BattleProfileInfo = Profile(pid, pid == kRivalPID);
        for (int lure : lures)
            player->BattleLureInfos.push_back(
                std::make_shared<CBattleLureInfo>(CBattleLureInfo{.ID = lure, .Level = 1}));
        for (int id : fish)
            player->BattlePointInfos.push_back(std::make_shared<CBattlePointInfo>(CBattlePointInfo{.FishID = id}));
        return player;
    }
    static int64_t MyPID() { return AccountManager::Instance().PID(); }

    /// The rival found and introduced, as the server tells it after the search.
    void Found() {
        Battle().OnNotifyReadyToStartEvent({.MapID = kMap, .OpponentProfileInfo = Profile(kRivalPID, true)});
        Wait(0.1f);
    }
    /// The battle starts, ending in `seconds` on the server's clock, with the player's lures and both sides' fish.
    void Start(std::vector<int> lures = {101, 102}, std::vector<int> fish = {101, 102}, float seconds = 180) {
        // The end is an absolute time taken from the server clock, not the local one, so a short
        // battle is made by passing fewer `seconds`.
        GS2CProtocol_NotifyStartBattleInfo start{
            .MapID = kMap, .EndTime = CNetworkManager::Instance().ServerTime().AddSeconds(seconds)};
        // The rival fishes with lure 101 whatever `lures` says, while both sides share the same
        // fish list.
        start.BattlePlayerInfos = {Player(MyPID(), lures, fish), Player(kRivalPID, {101}, fish)};
        Battle().OnNotifyStartBattleInfoEvent(start);
        Wait(1);
    }
    // Reports a catch of the rival only. It does not wait, so the caller has to let time pass
    // before looking at the screen.
    void RivalCatch(int fish, int point) {
        Battle().OnNotifyHookFishInfoEvent({.PID = kRivalPID,
                                            .HookFishInfo = std::make_shared<CBattleHookFishInfo>(
                                                CBattleHookFishInfo{.FishID = fish, .SizePoint = point})});
    }
    // Only builds the message, so a test can still fill in trophies and rewards before it passes
    // it to the manager. The outcome is taken as given and not worked out from the points.
    static GS2CProtocol_NotifyResultBattleInfo Result(EResultBattle outcome, std::vector<int> mine,
                                                      std::vector<int> theirs) {
        auto info = std::make_shared<CBattleResultInfo>();
        info->ResultBattle = outcome;
        info->OpponentProfileInfo = Profile(kRivalPID, true);
        const auto points = [](const std::vector<int>& values) {
            RecordList<CBattlePointInfo> list;
            // Fish ids are counted up from 101 by position: the values {320, 180} become fish 101
            // with 320 points and fish 102 with 180. An empty list gives a side without entries.
            int fish = 101;
            for (int value : values)
                list.push_back(std::make_shared<CBattlePointInfo>(CBattlePointInfo{.FishID = fish++, .Point = value}));
            return list;
        };
        // The points are keyed by player id, and `try_emplace` keeps the first entry for a key, so
        // the account's id must differ from the rival's.
        info->DictBattlePoint.try_emplace(MyPID(), points(mine));
        info->DictBattlePoint.try_emplace(kRivalPID, points(theirs));
        return {.BattleResultInfo = info};
    }

    // Filled from the moment this constructor subscribes; requests sent while the base fixture was
    // being built are not in it.
    std::vector<EProtocolID> sent;
    std::vector<int> picks;
};
