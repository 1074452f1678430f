/*
 * These tests cut the connection once during the opponent search and once in a running battle, and
 * expect play to go on to the lure pick and to the result. Both start with Search, which opens the
 * matching popup. After the cut they wait through Pump, because the wire has to be serviced while
 * the condition is polled.
 */
#include <gmock/gmock.h>

#include "core/popups/PanelRegistry.h"
#include "core/popups/UIPopupPanelManager.h"
#include "fishing/BattleManager.h"
#include "fishing/screens/battle/PanelBattleMain.h"
#include "fishing/screens/battle/PanelBattleResult.h"
#include "fishing/screens/battle/PanelSelectLure.h"
#include "fishing/screens/battle/PanelVsMatching.h"
#include "tests/tackle/ScreenFixture.h"

namespace {

/// Battles against the sandbox's scripted opponent over a connection that is cut meanwhile.
class BattleReconnectTest : public ScreenFixture {
protected:
    BattleReconnectTest() : ScreenFixture("veteran,rival-idle") {}

    template <class Panel>
    static Ref<Panel> Get() {
        return PanelRegistry::Instance().Get<Panel>();
    }
    void Search() {
        const Ref<PanelVsMatching> matching = Get<PanelVsMatching>();
        matching->SetBattleSearchType(EBattleSearchType::NORMAL, 0);
        UIPopupPanelManager::PlayPopup(matching);
        Wait(0.5f);
    }
    bool Pump(const std::function<bool()>& condition, float seconds) {
        // The comma operator pumps the wire first and then yields the condition's value, so each
        // check sees what the pump has just delivered.
        return WaitFor([&] { return wire->Pump(), condition(); }, seconds);
    }
};

TEST_F(BattleReconnectTest, ASearchCutShortStillReachesTheLurePick) {
    Search();
    wire->Cut();
    ASSERT_TRUE(Pump([] { return Get<PanelSelectLure>()->ActiveSelf(); }, 60));
    EXPECT_FALSE(Get<PanelVsMatching>()->ActiveSelf());
}

TEST_F(BattleReconnectTest, ABattleCutInTheMiddleGoesOnToItsResult) {
    Search();
    // Both screens have to come up before the cut, so that it falls ten seconds into a battle and
    // not into the search or the pick.
    ASSERT_TRUE(WaitFor([] { return Get<PanelSelectLure>()->ActiveSelf(); }, 60));
    ASSERT_TRUE(WaitFor([] { return Get<PanelBattleMain>()->ActiveSelf(); }, 60));
    Wait(10);
    wire->Cut();
    // The countdown runs on through the cut, and the result comes once the connection is back.
    ASSERT_TRUE(Pump([] { return Get<PanelBattleResult>()->ActiveSelf(); }, 200));
    EXPECT_TRUE(BattleManager::Instance().IsResult());
    EXPECT_EQ(PhaseManager::Instance().CurrentPhase(), CommonDefine::Phase::Battle);
}

}  // namespace
