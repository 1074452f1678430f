#include "app/Game.h"
#include "core/PhaseManager.h"
#include "core/popups/PanelRegistry.h"
#include "engine/ui/Widget.h"
#include "lobby/title/PanelPopupAgreementTerms.h"
#include "protocol/AccountManager.h"
#include "tests/support/ConnectedFixture.h"

namespace {

using Phase = CommonDefine::Phase;

class TitleJourney : public ConnectedFixture {
protected:
    void Start() { StartGame(world, {}); }
    bool WaitFor(const auto& condition, float seconds = 20) {
        for (float waited = 0; !condition(); waited += FrameClock::kNominalFrame) {
            if (waited > seconds) return false;
            Step();
            wire->Pump();
        }
        return true;
    }
    static Phase Current() { return PhaseManager::Instance().CurrentPhase(); }
    template <class Panel>
    static bool IsOpen() {
        return PanelRegistry::Instance().Get<Panel>()->ActiveSelf();
    }
    /// Touches a widget of a screen through the hit-testing, as a finger would.
    template <class Panel>
    void TapOn(std::string_view path) {
        const auto widget =
            PanelRegistry::Instance().Get<Panel>()->Object().Find(path)->template GetComponent<Widget>();
        ASSERT_TRUE(widget) << path;
        Tap(widget->ScreenRect().Center());
    }
};

TEST_F(TitleJourney, AFirstStartAcceptsTheTermsAndReachesTheLobby) {
    Start();
    ASSERT_TRUE(WaitFor([] { return IsOpen<PanelPopupAgreementTerms>(); }));
    EXPECT_EQ(Current(), Phase::Title);
    TapOn<PanelPopupAgreementTerms>("btnStart");
    ASSERT_TRUE(WaitFor([] { return Current() == Phase::MainMenu; }));
    EXPECT_FALSE(IsOpen<PanelPopupAgreementTerms>());
    EXPECT_NE(AccountManager::Instance().PID(), 0);
}

}  // namespace
