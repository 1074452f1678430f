/*
 * Prepares a logged-in player for the fishing tests. The constructor registers the components,
 * loads the shipped tables, routes the server's news to the managers, and then connects.
 * Afterwards the tests compare what the client shows with the account that the sandbox server
 * keeps.
 */
#pragma once

#include <filesystem>

#include "assets/AssetComponents.h"
#include "base/files/Files.h"
#include "core/CoreComponents.h"
#include "engine/scene/ComponentRegistry.h"
#include "fishing/FishingComponents.h"
#include "fishing/screens/FishingScreens.h"
#include "lobby/LobbyComponents.h"
#include "messages/Catalogue.h"
#include "protocol/AccountManager.h"
#include "quests/TutorialManager.h"
#include "refdata/DataManager.h"
#include "refdata/tables/CReferenceManager.h"
#include "tackle/EquipManager.h"
#include "tackle/LicenseManager.h"
#include "tests/support/ConnectedFixture.h"
#include "views/ViewComponents.h"

/// A logged-in player with the shipped tables and the fishing scene's components.
class FishingFixture : public ConnectedFixture {
protected:
    /// The sandbox's scenarios are in force from the first login.
    explicit FishingFixture(std::string_view scenarios = {}) {
        servers.scenarios.Set(scenarios);
        RegisterCore();
        RegisterAssetComponents(ComponentRegistry::Instance());
        RegisterFishing();
        RegisterFishingScreens();
        RegisterLobby();
        RegisterViews();
        for (const auto& entry : std::filesystem::directory_iterator(ContentFolder() / "streaming")) {
            // An unreadable table stops the set-up here, because value() throws when there is no
            // content.
            if (entry.path().extension() == ".refs") CReferenceManager::Instance().Load(ReadFile(entry.path()).value());
        }
        DataManager::Instance().Load();
        // The player's gear, as the game routes it.
        Net().NotifyLureInfoEvent = [](const auto& news) { EquipManager::Instance().SetLureInfo(news.LureInfos); };
        // These handlers are set before Connect, so news sent during the login already reaches the
        // managers.
        Net().NotifyEquipInfoEvent = [](const auto& news) { EquipManager::Instance().SetEquipList(news.EquipInfos); };
        Net().NotifyFishInfoEvent = [](const auto& news) { EquipManager::Instance().SetFishDataInfo(news.FishInfos); };
        Net().NotifyPlayerInfoEvent = [](const auto& news) { AccountManager::Instance().SetPlayerInfo(news); };
        Net().NotifyLicenseInfoEvent = [](const auto& news) {
            LicenseManager::Instance().OnNotifyLicenseInfoEvent(news);
        };
        Connect();
        // A player past the tutorial, who is offered retries.
        TutorialManager::SetMaxTutorialStep(kTutorialSteps);
        TutorialManager::SetCompleteTutorialStep(kTutorialSteps);
    }

    // Used both as the last step and as the completed one, which is what puts the player past the
    // tutorial.
    static constexpr int kTutorialSteps = 8;

    // Returns a copy taken at the moment of the call. Call it again after an action to see new
    // balances; a copy kept from before serves for comparison.
    sandbox::Account Stored() { return servers.game.Accounts().Find(AccountManager::Instance().PID()).value(); }
    // Gives the id of the first lure marked as in use, or 0 when none is.
    int LureInUse() {
        for (const auto& [id, lure] : Stored().lures) {
            if (lure.inUse) return id;
        }
        return 0;
    }
};
