/*
 * Walks through the battle screens in the order a player meets them, from the lobby's battle page
 * to the result, and saves a picture of each in two languages. Notifications come from
 * `BattleFixture`, taps and long presses go through the real input, and the waits let a screen
 * settle before it is saved. After most pictures `Faults` must find nothing on the screen. Each
 * step builds on the state the last one left, so popups are closed again before the next screen is
 * opened.
 */
#include <gmock/gmock.h>

#include "engine/device/Input.h"
#include "fishing/screens/battle/UIBattleBottom.h"
#include "fishing/screens/battle/UIBattleTop.h"
#include "fishing/screens/battle/UISelectLureSlot.h"
#include "lobby/settings/PanelPopupLanguage.h"
#include "quests/QuestManager.h"
#include "quests/TutorialManager.h"
#include "quests/screens/PanelPopupQuestProgress.h"
#include "tests/fishing/battle/BattleFixture.h"
#include "tests/support/QuestCards.h"
#include "views/events/UIPopupSelectEventInfo.h"

namespace {

/// Every battle screen, for the gallery, played through once in each language: the screens write their names, tips
/// and scores as they fill, so a language switched on over a filled screen would leave those as they were. The
/// language is picked as the player picks it, so that the lobby, open already, follows.
class BattleGalleryTest : public BattleFixture, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override { Pick(GetParam()); }
    // The chosen language outlives the fixture, so English is put back for the tests that follow.
    void TearDown() override { Pick("English"); }

    static void Pick(const std::string& language) {
        PanelPopupLanguage::ChangeLanguage(language);
        // Changing the language alone does not stand for the player's choice; the language panel's
        // own callback is run as well, after the change.
        PanelRegistry::Instance().Get<PanelPopupLanguage>()->onChangeCallback();
    }
    void Shoot(std::string_view name) {
        // The parameter is a plain character pointer, so it is compared as a string and not by
        // address. Whatever is not Korean is saved as "en", so a third language would share the
        // English names.
        Save(fmt::format("{}-{}", name, GetParam() == std::string("Korean") ? "ko" : "en"));
    }
};

TEST_P(BattleGalleryTest, EveryBattleScreenCanBeLookedAt) {
    const Ref<UIPopupPanel> lobby = PanelRegistry::Instance().Get<UIPopupPanel>("PanelMain");
    TapOn(*PanelRegistry::Instance().Get<UIPopupPanel>("PanelBottom")->Object().Find("Battle"));
    Wait(1.5f);
    Shoot("PanelMain_BattlePage");
    EXPECT_THAT(Faults(*lobby->Object().Find("BattleInfo")), testing::IsEmpty());

    const Ref<PanelVsMatching> matching = Get<PanelVsMatching>();
    UIPopupPanelManager::PlayPopup(matching);
    Wait(1.5f);
    Shoot("PanelVsMatching_Searching");
    Found();
    Wait(2);
    Shoot("PanelVsMatching_Found");
    EXPECT_THAT(Faults(matching->Object()), testing::IsEmpty());

    // A quest under way names the third lure's fish, so that its card wears the quest badge.
    QuestManager::Instance().OnQuestEventInfoAck({.SeasonQuestList = {std::make_shared<CPlayerQuest>(CPlayerQuest{
                                                      .QuestID = 2001, .State = EQuestState::IN_PROCESS})}});
    // The candidates arrive after the quest list, so the quest is already known when the cards are
    // filled.
    Battle().OnNotifyCandidateLureInfoEvent({.TimeInSec = 12, .LureIDs = {101, 102, 103}});
    Wait(1);
    const Ref<PanelSelectLure> pick = Get<PanelSelectLure>();
    // The slot counts from zero: slot 1 is the second card, which holds lure 102.
    pick->SetSelectedSlot(1, 102);
    Shoot("PanelSelectLure");
    EXPECT_THAT(Faults(pick->Object()), testing::IsEmpty());
    // Some battles offer two lures: their cards stand in the middle.
    pick->SetLureList(12, {101, 102});
    Wait(0.5f);
    Shoot("PanelSelectLure_TwoLures");
    pick->SetLureList(12, {101, 102, 103});
    // The two-lure list replaced the cards, so the full list and the choice are both set again for
    // the pictures that follow.
    pick->SetSelectedSlot(1, 102);
    Wait(0.5f);
    TapOn(*pick->Object().Find("BtnPopupSelectInfo"));
    Shoot("PanelSelectLure_Help");
    EXPECT_THAT(Faults(pick->Object()), testing::IsEmpty());
    TapOn(*pick->Object().Find("BtnPopupSelectInfoOff"));
    for (const char* badge : {"m_UIEquipSlot", "m_UILicenseSlot"}) {
        const Ref<SceneObject> held = pick->Object().Find(badge);
        // The picture is taken between press and release, while the badge is still held; a plain
        // tap would be over before it. The pause after the release lets the hint go before the
        // next badge is pressed.
        Input::Instance().Press(held->GetComponent<Widget>()->ScreenRect().Center());
        Wait(0.6f);
        Shoot(std::string("PanelSelectLure_") + badge);
        Input::Instance().Release();
        Wait(0.2f);
    }
    // Index 2 is the third card, lure 103, the one whose fish the quest names.
    const Ref<SceneObject> questBadge =
        pick->Object().GetComponentsInChildren<UISelectLureSlot>()[2]->Object().Find("goEventSlot");
    Input::Instance().Press(questBadge->GetComponent<Widget>()->ScreenRect().Center());
    Wait(0.6f);
    Shoot("PanelSelectLure_m_UIEventSlot");
    EXPECT_THAT(Faults(pick->EventInfo()->Object()), testing::IsEmpty());
    Input::Instance().Release();
    Wait(0.2f);

    Start();
    const Ref<PanelBattleMain> screen = Get<PanelBattleMain>();
    Wait(1);
    Shoot("PanelBattleMain");
    RivalCatch(101, 320);
    // One chat from each side, so that both show in one picture together with the rival's catch.
    screen->OnCallbackNotifySendChatEvent(kRivalPID, 2);
    screen->OnCallbackNotifySendChatEvent(MyPID(), 101);
    Wait(0.6f);
    Shoot("PanelBattleMain_RivalCatch");
    EXPECT_THAT(Faults(screen->Object()), testing::IsEmpty());
    TapOn(*screen->Object().Find("BtnChat"));
    Shoot("PanelBattleMain_Chat");
    EXPECT_THAT(Faults(screen->Object()), testing::IsEmpty());
    // The button is looked up inside the chat popup, as "BtnCancel" alone might match another one
    // on the screen. The popup has to go before the give-up button is tapped.
    TapOn(*screen->Object().Find("m_pUIPopupSendChat")->Find("BtnCancel"));
    TapOn(*screen->Object().Find("BtnGiveup"));
    Shoot("PanelBattleMain_GiveUp");
    // Giving up is declined, so the battle is still on when the result arrives.
    TapOn(*PanelRegistry::Instance().Get<UIPopupPanel>("PanelPopupCommon")->Object().Find("m_CenterCancelBtn"));

    const Ref<PanelBattleResult> result = Get<PanelBattleResult>();
    auto info = Result(EResultBattle::WIN, {320, 180}, {300, 210});
    // `Result` leaves the trophies and rewards at their defaults; they are set here, before the
    // manager gets the message, so that the result screen has something to show for them.
    info.BattleResultInfo->OffsetTrophy = 24;
    info.BattleResultInfo->RewardWinningCoin = 150;
    info.BattleResultInfo->RewardFlagCnt = 2;
    Battle().OnNotifyResultBattleInfoEvent(info);
    Wait(1);
    Shoot("PanelBattleResult");
    EXPECT_THAT(Faults(result->Object()), testing::IsEmpty());
    // The card of a quest that the battle advanced, above the result's title.
    const Ref<PanelPopupQuestProgress> progress = Get<PanelPopupQuestProgress>();
    // The popup is played first and given its quest card afterwards.
    UIPopupPanelManager::PlayPopup(progress);
    progress->SetQuestListinfo({DailyCountCard()});
    Wait(0.6f);
    Shoot("PanelBattleResult_QuestCard");
    EXPECT_THAT(Faults(progress->Object()), testing::IsEmpty());
}

TEST_P(BattleGalleryTest, TheTutorialsFirstBattleCanBeLookedAt) {
    // The tutorial state is set before the battle starts, so that the battle screen finds it when
    // it opens.
    TutorialManager::SetCompleteTutorialStep(6);
    TutorialManager::SetTutorialEventState(ETutorialEventState::RUNNING);
    Start();
    const Ref<PanelBattleMain> screen = Get<PanelBattleMain>();
    Wait(1);
    // The tip stands clear of the rival's catch under the board.
    RivalCatch(102, 150);
    Wait(0.6f);
    Shoot("PanelBattleMain_Tutorial");
    // Makes sure the picture really shows the tip and not just an ordinary battle.
    EXPECT_TRUE(screen->Object().Find("goTutorialMsg")->ActiveInHierarchy());
    EXPECT_THAT(Faults(screen->Object()), testing::IsEmpty());
}

// Both tests run once per language, and the suffix from `Shoot` keeps their pictures apart.
INSTANTIATE_TEST_SUITE_P(Languages, BattleGalleryTest, testing::Values("English", "Korean"));

}  // namespace
