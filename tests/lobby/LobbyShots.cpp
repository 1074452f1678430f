/*
 * Walks through the lobby's pages, a cast, a language change, the fish preview and the places, and
 * takes a picture at each stop. Each test first plays into the lobby, brings a screen into the
 * wanted state and lets game time pass so that movement settles or is caught midway. Pictures are
 * optional, but the steps and the checks among them run either way, so the tests also serve as a
 * smoke run.
 */
#include <cstdlib>

#include "assets/ResourceManager.h"
#include "core/UIManager.h"
#include "core/localisation/Localization.h"
#include "core/popups/UIPopupPanelManager.h"
#include "engine/device/Input.h"
#include "engine/device/Screen.h"
#include "engine/ui/UISystem.h"
#include "fishing/GameController.h"
#include "fishing/controls/InputManager.h"
#include "lobby/PanelPopupPreviewBooster.h"
#include "messages/FishingMessages.h"
#include "protocol/AccountManager.h"
#include "refdata/tables/CReferenceManager.h"
#include "tests/lobby/LobbyFixture.h"
#include "views/boosters/UIBoosterSlot.h"
#include "views/boosters/UIMainBooster.h"

namespace {

using eMainTabState = CommonDefine::eMainTabState;

// Plays the lobby's screens and places as a veteran player sees them. With FISHING_GALLERY naming a folder it also
// writes their pictures there.
class LobbyShots : public LobbyFixture {
protected:
    // Runs after the base constructor has named its own scenario, so this one is the last set
    // before PlayToLobby starts the game.
    LobbyShots() { servers.scenarios.Set("veteran"); }

    void Shot(const std::string& name) {
        if (const char* folder = std::getenv("FISHING_GALLERY"))
            engine.SaveScreenshot(std::string(folder) + "/" + name + ".png");
    }
    void GoTo(eMainTabState page) {
        UIManager::Instance().MainTabChange(page);
        Play(1.5f);
    }
    static Vec2 CentreOf(std::string_view path) { return Part(path)->GetComponent<Widget>()->ScreenRect().Center(); }
};

TEST_F(LobbyShots, EachPageAndTheStagesOfACast) {
    PlayToLobby();
    Shot("lobby-home");
    for (const auto& [page, name] : {std::pair{eMainTabState::Battle, "lobby-battle"},
                                     {eMainTabState::Shop, "lobby-shop"},
                                     {eMainTabState::Fishing, "lobby-fishing"}}) {
        GoTo(page);
        Shot(name);
    }
    const Refs<UIBoosterSlot>& slots = Main().SingleBooster()->Slots();
    // Asserted rather than expected, because the lines below index the first slot.
    ASSERT_EQ(slots.size(), 6u);
    slots[0]->ShowBoosterInfo(true, false);
    Play(0.2f);
    Shot("lobby-booster-info");
    slots[0]->ShowBoosterInfo(false, false);

    const Vec2 from = CentreOf("m_MainTouchBtn");
    // The finger goes 20% beyond the end mark, so the pull is surely full: with the handle at 100
    // and the mark at 200 it ends at 220. Eight moves with frames between them make it a drag
    // instead of a jump.
    const Vec2 to = from + (CentreOf("m_MainTouchBack") - from) * 1.2f;
    Input::Instance().Press(from);
    Play(0.1f);
    for (int step = 1; step <= 8; ++step) {
        Input::Instance().Move(from + (to - from) * (step / 8.f));
        Play(0.05f);
    }
    Play(0.3f);
    Shot("lobby-cast-needle");
    Input::Instance().Release();
    Play(0.4f);
    Shot("lobby-cast-result");
    EXPECT_TRUE(WaitFor([] { return Current() == Phase::Single; }, 15));
}

TEST_F(LobbyShots, InKorean) {
    PlayToLobby();
    Localization::Instance().SetCurrentLanguage("Korean");
    GoTo(eMainTabState::Fishing);
    Shot("lobby-fishing-ko");
    GoTo(eMainTabState::Main);
    Shot("lobby-home-ko");
}

TEST_F(LobbyShots, TheRiseOfTheCoins) {
    PlayToLobby();
    // The callback is raised directly, without a change of balance, and the picture is taken 0.25
    // s later while the effect is still under way.
    AccountManager::Instance().CallbackUpdateMoney(true, false);
    Play(0.25f);
    Shot("lobby-coins-rise");
}

TEST_F(LobbyShots, ThePreviewOfTheNextFish) {
    PlayToLobby();
    auto info = std::make_shared<CHookFishInfo>(CHookFishInfo{.FishID = 105, .SizePoint = 1234});
    PanelPopupPreviewBooster& preview = *PanelRegistry::Instance().Get<PanelPopupPreviewBooster>();
    // The order is that of a real cast: the request's details first, then the popup, and the fish
    // last, as if the answer had arrived while the popup was open.
    preview.SetStartGameDate(EGameMode::SINGLE, EResultCasting::GREAT, 101);
    UIPopupPanelManager::PlayPopup(&preview);
    preview.SetResultInfo(info);
    Play(1);
    EXPECT_FALSE(UIPopupPanelManager::IsActiveInputDefence());
    // The fight begins beneath it: the hook's controls at the foot of the screen stay free to touch.
    const Vec2 size(Screen::Instance().Size());
    // Probes the middle of the screen at 70, 80 and 90% of its height. Hitting nothing passes, and
    // so does hitting a widget outside the preview.
    for (const float down : {0.7f, 0.8f, 0.9f}) {
        const Ref<Widget> hit = UISystem::Instance().HitTest(Vec2(size.x / 2, size.y * down));
        EXPECT_TRUE(!hit || !hit->Object().IsInside(preview.Object())) << down;
    }
    Shot("lobby-preview");
}

// From the home page, whose title names no map: a place loaded by itself belongs to none.
TEST_F(LobbyShots, EveryPlace) {
    PlayToLobby();
    GoTo(eMainTabState::Main);
    for (const auto& [id, place] : CReferenceManager::Instance().GetRefPlaces()) {
        // The bundle is handed to GameController through a callback, so the two seconds that
        // follow give the place time to load and appear before its picture.
        ResourceManager::PlaceAssetBudnleLoad(place->PlaceAssetID,
                                              {&GameController::Instance(), &GameController::OnLoadAssetBundle});
        Play(2);
        Shot("place-" + std::string(place->PlaceAssetID));
    }
}

}  // namespace
