#include <gmock/gmock.h>

#include "common/Cooldown.h"
#include "engine/ui/widgets/Label.h"
#include "events/FishRushManager.h"
#include "events/MastersManager.h"
#include "events/screens/UIEventMainButton.h"
#include "events/screens/list/UIEventList.h"
#include "events/screens/list/UIEventSlot.h"
#include "lobby/PanelMain.h"
#include "quests/QuestManager.h"
#include "tests/tackle/ScreenFixture.h"
#include "views/events/EventButtonTap.h"

namespace {

/// The lobby's home page against the sandbox's running rush and masters, whose last rewards wait.
struct EventListTest : ScreenFixture {
    EventListTest() : ScreenFixture("events") {
        Wait(2);
        // The quests' season rewards, which the lobby would offer after the claims, are not this test's.
        for (QuestManager& quests = QuestManager::Instance(); quests.IsPrevSeasonReward();) {
            const PrevSeasonReward& reward = *quests.GetPrevSeasonReward();
            quests.ClearPrevSeasonReward(reward.eventType, reward.seasonID);
        }
        // The claim popups of the waiting rewards come first; put aside unclaimed, the rewards stay queued.
        for (int popup = 0; popup < 2; ++popup) {
            for (const auto name : {PanelRegistry::kMastersClaimReward, PanelRegistry::kRushClaimReward}) {
                if (const auto claim = PanelRegistry::Instance().Get<UIPopupPanel>(name); claim->ActiveSelf())
                    claim->OutNow();
            }
            Wait(0.5f);
        }
        list = PanelRegistry::Instance().Get<PanelMain>()->Object().GetComponentInChildren<UIEventList>();
    }

    std::vector<EEventType> Shown() const {
        std::vector<EEventType> shown;
        for (const auto& slot : list->ActiveSlots()) {
            if (slot->ActiveSelf()) shown.push_back(slot->EventType());
        }
        return shown;
    }

    Ref<UIEventList> list;
};

TEST_F(EventListTest, TheCardsOfTheEventsShowInTheirOrderAndAWaitingRewardComesFirst) {
    ASSERT_TRUE(list);
    ASSERT_TRUE(FishRushManager::Instance().CanReceiveReward());
    EXPECT_TRUE(list->IsFold());
    EXPECT_THAT(Shown(), testing::ElementsAre(EEventType::RUSH, EEventType::MASTERS));
    const auto& slots = list->ActiveSlots();
    EXPECT_EQ(slots[0]->SortPriority(), UIEventSlot::ESlotSortPriority::Priority1);
    EXPECT_EQ(slots[0]->QuestState(), UIEventSlot::EQuestState::RankResult);
    EXPECT_EQ(slots[1]->QuestState(), UIEventSlot::EQuestState::Progress);
    EXPECT_THAT(Faults(list->Object()), testing::IsEmpty());

    // Unfolded, every card that its tutorial step allows shows, with its reward preview.
    // The lobby offers the waiting rewards in popups over the list, which the buttons' own test does not need.
    list->SetEventClose(false);
    EXPECT_FALSE(list->IsFold());
    // The quests' cards show beside the events'.
    EXPECT_THAT(Shown(), testing::IsSupersetOf({EEventType::RUSH, EEventType::MASTERS, EEventType::NORMALQUEST}));
    EXPECT_TRUE(slots[0]->Object().Find("m_UIEventSubSlot")->ActiveSelf());
    list->SetEventClose(true);
    EXPECT_TRUE(list->IsFold());
    EXPECT_FALSE(slots[0]->Object().Find("m_UIEventSubSlot")->ActiveSelf());

    // Offered again and claimed, the rewards leave the rush's card to show the round.
    MastersManager::Instance().SendReceiveEventRewardReq();
    FishRushManager::Instance().SendReceiveEventRewardReq();
    for (const char* claim : {"PanelMastersPopUpReward", "PanelRushPopUpReward"}) {
        const Ref<UIPopupPanel> popup = PanelRegistry::Instance().Get<UIPopupPanel>(claim);
        ASSERT_TRUE(WaitFor([&] { return popup->IsStopAnimation(); }, 10)) << claim;
        TapOn(*popup->Object().Find("BtnClaim"));
        ASSERT_TRUE(WaitFor([&] { return !popup->ActiveSelf(); }, 5)) << claim;
    }
    EXPECT_FALSE(FishRushManager::Instance().CanReceiveReward());
    // The quests' seasons, whose milestone rewards still wait, now come first.
    EXPECT_THAT(Shown(), testing::ElementsAre(EEventType::NORMALQUEST, EEventType::WEEKLYQUEST));
    const auto rush = std::find_if(slots.begin(), slots.end(),
                                   [](const auto& slot) { return slot->EventType() == EEventType::RUSH; });
    ASSERT_NE(rush, slots.end());
    EXPECT_EQ((*rush)->QuestState(), UIEventSlot::EQuestState::Progress);
    ShootFilled("EventList", [&] { list->UpdateAllEventSlot(); });
    TapOn(*list->Object().Find("BtnTweenPlay"));
    EXPECT_FALSE(list->IsFold());
    ShootFilled("EventList_Unfolded", [&] { list->UpdateAllEventSlot(); });
}

TEST_F(EventListTest, TheEventButtonsShowTheSettlementAndOpenTheMastersOverItsSeasonsReward) {
    Ref<UIEventMainButton> rush, masters;
    for (const auto& button :
         PanelRegistry::Instance().Get<PanelMain>()->Object().GetComponentsInChildren<UIEventMainButton>()) {
        (button->Type() == EEventType::RUSH ? rush : masters) = button;
    }
    ASSERT_TRUE(rush && masters);
    const auto desc = [](const Ref<UIEventMainButton>& button) {
        return button->Object().Find("LabelDesc")->GetComponent<Label>()->Text();
    };
    EXPECT_EQ(desc(rush), "Reward!");

    // A settlement says so until the next whole second, then counts down to its end; its end redraws the button.
    rush->SetRushInSettlement(ServerNow().AddSeconds(30.5));
    EXPECT_EQ(desc(rush), "Tallying");
    Wait(0.25f);
    EXPECT_EQ(desc(rush), "Tallying");
    Wait(0.5f);
    EXPECT_EQ(desc(rush), "0m 29s");
    rush->SetRushInSettlement(std::nullopt);
    EXPECT_EQ(desc(rush), "Reward!");

    // The season's masters reward waits for the lobby's offer: the button opens the masters all the same.
    ASSERT_TRUE(MastersManager::Instance().CanReceiveReward());
    ASSERT_FALSE(MastersManager::Instance().IsBeginner());
    OnTapEventButton(EEventType::MASTERS);
    EXPECT_TRUE(PanelRegistry::Instance().Get<UIPopupPanel>("PanelMasters")->ActiveSelf());
    EXPECT_TRUE(MastersManager::Instance().CanReceiveReward());
}

/// A new player's home page, before the tutorial has opened the masters.
struct TutorialEventListTest : ScreenFixture {};

TEST_F(TutorialEventListTest, TheMastersButtonSaysThatTheTutorialOpensItRatherThanCountingFromNothing) {
    Wait(2);
    Ref<UIEventMainButton> masters;
    for (const auto& button :
         PanelRegistry::Instance().Get<PanelMain>()->Object().GetComponentsInChildren<UIEventMainButton>()) {
        if (button->Type() != EEventType::RUSH) masters = button;
    }
    ASSERT_TRUE(masters);
    EXPECT_EQ(masters->Object().Find("LabelDesc")->GetComponent<Label>()->Text(), "Opens as you learn");
}

TEST_F(EventListTest, ACardThatWasHiddenWhenTheLanguageChangedCountsDownInTheNewOne) {
    // Folded, the list shows the events' cards, whose rewards wait, and hides the quests'.
    ASSERT_TRUE(list->IsFold());
    const auto& slots = list->ActiveSlots();
    const auto quest = std::find_if(slots.begin(), slots.end(),
                                    [](const auto& slot) { return slot->EventType() == EEventType::NORMALQUEST; });
    ASSERT_NE(quest, slots.end());
    ASSERT_FALSE((*quest)->ActiveSelf());
    Localization::Instance().SetCurrentLanguage("Korean");
    Wait(0.5f);
    list->SetEventClose(false);
    Wait(1.5f);
    ASSERT_TRUE((*quest)->ActiveSelf());
    EXPECT_THAT((*quest)->Object().Find("lbEventTime")->GetComponent<Label>()->Text(), testing::HasSubstr("시간"));
    Localization::Instance().SetCurrentLanguage("English");
}

}  // namespace
