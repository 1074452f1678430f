#include <cstdlib>

#include <gmock/gmock.h>

#include "core/UIManager.h"
#include "core/localisation/Localization.h"
#include "tests/lobby/LobbyFixture.h"
#include "views/boosters/UIBoosterSlot.h"
#include "views/boosters/UIMainBooster.h"

namespace {

bool Apart(const UIRect& a, const UIRect& b) {
    return a.max.x <= b.min.x || a.min.x >= b.max.x || a.max.y <= b.min.y || a.min.y >= b.max.y;
}

/// The fishing page of a veteran, with the booster bar beside the pull handle. With FISHING_GALLERY naming a folder it
/// writes the bubble of the bar's last row there.
struct BoosterBubbleTest : LobbyFixture {
    BoosterBubbleTest() { servers.scenarios.Set("veteran"); }

    void Shot(const std::string& name) {
        if (const char* folder = std::getenv("FISHING_GALLERY"))
            engine.SaveScreenshot(std::string(folder) + "/" + name + ".png");
    }
};

// A bubble that covered the handle would hide the page's one main action while the player reads it.
TEST_F(BoosterBubbleTest, EveryBubbleStandsClearOfThePullHandleInEitherLanguage) {
    PlayToLobby();
    UIManager::Instance().MainTabChange(CommonDefine::eMainTabState::Fishing);
    Play(1.5f);
    const UIRect handle = Part("PullControl")->GetComponent<Widget>()->ScreenRect();
    int bubbles = 0;
    for (const char* language : {"English", "Korean"}) {
        Localization::Instance().SetCurrentLanguage(language);
        for (const Ref<UIBoosterSlot>& slot : Main().SingleBooster()->Slots()) {
            if (!slot->ActiveSelf()) continue;
            slot->OpenPopupFirstUnlock();
            Play(0.5f);
            ASSERT_TRUE(slot->IsInfoShown()) << slot->BoosterID;
            ++bubbles;
            const UIRect bubble = slot->Object().Find("goBoosterInfo")->GetComponent<Widget>()->ScreenRect();
            EXPECT_TRUE(Apart(bubble, handle)) << language << " booster " << slot->BoosterID;
            if (slot->BoosterID == static_cast<int>(EBoosterID::BLESSING))
                Shot(std::string("lobby-booster-bubble-") + (language == std::string("English") ? "en" : "ko"));
            slot->ShowBoosterInfo(false, false);
        }
    }
    Localization::Instance().SetCurrentLanguage("English");
    EXPECT_GE(bubbles, 10);
}

}  // namespace
