#pragma once

#include "shop/screens/PanelPopupPackResult.h"
#include "shop/screens/gifts/PanelPopupUnlockedResult.h"
#include "shop/screens/gifts/PanelPopupUserLevelUP.h"
#include "tests/tackle/ScreenFixture.h"

/// The gifts that the lobby presents on its own, claimed: two level-ups and a map unlock with its pack.
struct GiftPopups : ScreenFixture {
    GiftPopups() : ScreenFixture("veteran,shop") {}

    template <class Panel>
    Panel& Shown() {
        const Ref<Panel> panel = PanelRegistry::Instance().Get<Panel>();
        EXPECT_TRUE(WaitFor([&] { return panel->ActiveSelf(); }, 5));
        Wait(1);
        return *panel;
    }
    void Tap(UIPopupPanel& panel, std::string_view part) { TapOn(*panel.Object().Find(part)); }
    /// Skips to the presentation's result and leaves it page by page.
    void FinishPresentation() {
        PanelPopupPackResult& presentation = Shown<PanelPopupPackResult>();
        Tap(presentation, "BtnSkip");
        for (int page = 0; page < 4 && presentation.ActiveSelf(); ++page) {
            Tap(presentation, "BtnNextResult");
            Wait(1);
        }
        EXPECT_FALSE(presentation.ActiveSelf());
    }
    void ClaimGiftPopups() {
        for (int gift = 0; gift < 2; ++gift) {
            Tap(Shown<PanelPopupUserLevelUP>(), "BtnOK");
            Wait(1);
        }
        Tap(Shown<PanelPopupUnlockedResult>(), "BtnOK");
        FinishPresentation();
        ASSERT_TRUE(WaitFor([] { return !PanelRegistry::Instance().Get<PanelPopupUnlockedResult>()->ActiveSelf(); }));
    }
};
