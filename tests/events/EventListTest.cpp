#include <gmock/gmock.h>

#include "events/FishRushManager.h"
#include "events/MastersManager.h"
#include "events/screens/list/UIEventList.h"
#include "events/screens/list/UIEventSlot.h"
#include "lobby/PanelMain.h"
#include "tests/tackle/ScreenFixture.h"

namespace {

/// The lobby's home page against the sandbox's running rush and masters, whose last rewards wait.
struct EventListTest : ScreenFixture {
    EventListTest() : ScreenFixture("events") {
        Wait(2);
        // The rewards that the lobby offers at its first entry, the quests' season rewards among them, are not this
        // test's.
        for (int i = 0; i < 5 && UIPopupPanelManager::CurrentMainPopupPanel(); ++i) {
            UIPopupPanelManager::CurrentMainPopupPanel()->OutNow();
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
    ShootFilled("EventList", [&] { list->UpdateAllEventSlot(); });

    // Unfolded, every card that its tutorial step allows shows, with its reward preview.
    TapOn(*list->Object().Find("BtnTweenPlay"));
    EXPECT_FALSE(list->IsFold());
    // The quests' cards show beside the events'.
    EXPECT_THAT(Shown(), testing::IsSupersetOf({EEventType::RUSH, EEventType::MASTERS, EEventType::NORMALQUEST}));
    EXPECT_TRUE(slots[0]->Object().Find("m_UIEventSubSlot")->ActiveSelf());
    ShootFilled("EventList_Unfolded", [&] { list->UpdateAllEventSlot(); });
    TapOn(*list->Object().Find("BtnTweenReverse"));
    EXPECT_TRUE(list->IsFold());
    EXPECT_FALSE(slots[0]->Object().Find("m_UIEventSubSlot")->ActiveSelf());
}

}  // namespace
