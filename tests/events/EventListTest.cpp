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
    ShootFilled("EventList", [&] { list->UpdateAllEventSlot(); });

    // Unfolded, every card that its tutorial step allows shows, with its reward preview.
    TapOn(*list->Object().Find("BtnTweenPlay"));
    EXPECT_FALSE(list->IsFold());
    EXPECT_THAT(Shown(), testing::ElementsAre(EEventType::RUSH, EEventType::MASTERS));
    EXPECT_TRUE(slots[0]->Object().Find("m_UIEventSubSlot")->ActiveSelf());
    ShootFilled("EventList_Unfolded", [&] { list->UpdateAllEventSlot(); });
    TapOn(*list->Object().Find("BtnTweenReverse"));
    EXPECT_TRUE(list->IsFold());
    EXPECT_FALSE(slots[0]->Object().Find("m_UIEventSubSlot")->ActiveSelf());
}

}  // namespace
