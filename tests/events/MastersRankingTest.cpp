/*
 * Checks the masters' ranking and reward popups by what they show: label texts, medal sprites,
 * marked rows and which panels are open. Made-up records go straight into MastersManager through
 * its notification handler, so ranks and fish are fixed by the test and not by the sandbox. The
 * popups then read the manager, and taps on their buttons drive the fish list and the way from the
 * reward table to the ranking. The claim popups that the events scenario brings up must be closed
 * first, or they would be in the way.
 */
#include <gmock/gmock.h>

#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/Sprite.h"
#include "events/MastersManager.h"
#include "events/screens/masters/PanelPopupMastersRanking.h"
#include "events/screens/masters/PanelPopupMastersRankingFishList.h"
#include "events/screens/masters/PanelPopupMastersReward.h"
#include "messages/RankingMessages.h"
#include "tests/tackle/ScreenFixture.h"

namespace {

using testing::ElementsAre;
using Records = RecordList<CMastersRankingRecordInfo>;

/// The masters ranking over rankings that the test hands the manager as a ranking push would.
struct MastersRankingTest : ScreenFixture {
    MastersRankingTest() : ScreenFixture("events") {
        Wait(2);
        // The waiting rewards' popups are put aside.
        for (int popup = 0; popup < 2; ++popup) {
            for (const auto name : {PanelRegistry::kMastersClaimReward, PanelRegistry::kRushClaimReward}) {
                // Two rounds over both names, with a pause after each, because a claim popup may
                // appear only after another has closed.
                if (const auto claim = PanelRegistry::Instance().Get<UIPopupPanel>(name); claim->ActiveSelf())
                    claim->OutNow();
            }
            Wait(0.5f);
        }
    }

    // Builds a record whose points fall as the rank number rises: rank 4 gets 996. Rank 0 stands
    // for a player without a place and gets 0 points. Fish are numbered from 101, so 3 of them are
    // 101, 102 and 103; their points are not added up into the record's.
    static std::shared_ptr<CMastersRankingRecordInfo> Record(int64_t pid, int rank, int fish = 0) {
        auto record = std::make_shared<CMastersRankingRecordInfo>();
        record->PID = pid;
        record->Rank = rank;
        record->Point = rank == 0 ? 0 : 1000 - rank;
        record->ProfileInfo =
            std::make_shared<CRankingProfileInfo>(CRankingProfileInfo{.PID = pid, .Level = 3, .Name = "Bot"});
        for (int i = 0; i < fish; ++i) {
            auto caught = std::make_shared<CMastersRankingFishInfo>();
            caught->FishID = 101 + i;
            caught->Point = 100;
            caught->StarCnt = 2;
            record->FishInfos.push_back(caught);
        }
        return record;
    }
    // Hands the records to the manager before the popup is opened or refreshed. The popup is
    // played only when it is closed, so a test can call this again to change the ranking under an
    // open popup, which is what the explicit refresh is for.
    PanelPopupMastersRanking& Show(Records records, std::shared_ptr<CMastersRankingRecordInfo> mine) {
        MastersManager::Instance().OnNotifyRefreshMastersRankingInfoEvent(std::move(mine), std::move(records));
        const auto popup = PanelRegistry::Instance().Get<PanelPopupMastersRanking>();
        if (!popup->ActiveSelf()) {
            UIPopupPanelManager::PlayPopup(popup);
            Wait(1);
        }
        popup->RefreshRanking();
        Wait(0.5f);
        return *popup;
    }
    static std::string Text(const UIMastersRankingSlot& row, std::string_view name) {
        return row.Object().Find(name)->GetComponent<Label>()->Text();
    }
    static std::string Medal(const UIMastersRankingSlot& row) {
        return std::string(row.Object().Find("SpriteRank")->GetComponent<Sprite>()->SpriteName());
    }
    void TapFish(const UIMastersRankingSlot& row) { TapOn(*row.Object().Find("BtnFishList")); }

    // Set after the base fixture is built and before this constructor's body runs, so the base
    // must already have an account by then.
    int64_t me = AccountManager::Instance().PID();
};

TEST_F(MastersRankingTest, RowsShowTheirRankAndMedalAndMineIsPinnedBelow) {
    PanelPopupMastersRanking& popup =
        Show({Record(5, 1), Record(6, 2), Record(7, 3), Record(me, 4), Record(8, 0)}, Record(me, 4));
    std::vector<std::pair<std::string, std::string>> ranks;
    // The list keeps cells that it does not need at the moment, so inactive ones are left out.
    for (const auto& row : popup.Rows().Cells()) {
        if (row->ActiveSelf()) ranks.emplace_back(Text(*row, "LabelRank"), Medal(*row));
    }
    // Ranks 1 to 3 have a medal each. Every other row here shares one sprite, and rank 0 is
    // written as a dash.
    EXPECT_THAT(ranks, ElementsAre(std::pair{"1", "Img_Ranking_Gold"}, std::pair{"2", "Img_Ranking_Silver"},
                                   std::pair{"3", "Img_Ranking_Bronze"}, std::pair{"4", "Img_Ranking_Except"},
                                   std::pair{"-", "Img_Ranking_Except"}));
    // My row is pinned at the bottom although it is also in the list, at rank 4.
    EXPECT_TRUE(popup.BottomPin()->ActiveSelf());
    EXPECT_EQ(Text(*popup.BottomPin(), "LabelRank"), "4");
    EXPECT_EQ(popup.Object().Find("LabelMyRank")->GetComponent<Label>()->Text(), "4");
    EXPECT_THAT(Faults(popup.Object()), testing::IsEmpty());
    Shoot("PanelMastersRanking");

    // A shorter ranking hides the rows it no longer needs, which forget their fish.
    Show({Record(me, 1, 2)}, Record(me, 1, 2));
    // Of the five rows shown before, one stays active. The others remain as cells, so the second
    // can still be looked at.
    EXPECT_EQ(std::ranges::count_if(popup.Rows().Cells(), [](const auto& row) { return row->ActiveSelf(); }), 1);
    EXPECT_TRUE(popup.Rows().Cells()[1]->Fish().empty());
    EXPECT_FALSE(popup.TopPin()->ActiveSelf()) << "the best rank listed needs no pin";
}

TEST_F(MastersRankingTest, AFishButtonOpensAndClosesItsRowsFishAndThePinnedRowsDoesNothing) {
    // One row with three fish, one with none, and my own with one, so that the pinned row's
    // silence below is not due to a lack of fish.
    PanelPopupMastersRanking& popup = Show({Record(5, 1, 3), Record(6, 2, 0), Record(me, 3, 1)}, Record(me, 3, 1));
    const auto list = popup.RowFishList();
    const UIMastersRankingSlot& first = *popup.Rows().Cells()[0];
    TapFish(first);
    ASSERT_TRUE(list->IsShow());
    EXPECT_EQ(list->Rank(), 1);
    EXPECT_FLOAT_EQ(list->Object().Find("SpriteBack")->GetComponent<Widget>()->Height(), 357);
    // The callback taps twice, closing the list and opening it again. An even number of taps
    // leaves it open, so the single tap that follows must close it.
    ShootFilled("PanelMastersRanking_FishList", [&] {
        TapFish(first);
        TapFish(first);
    });
    TapFish(first);
    EXPECT_FALSE(list->IsShow()) << "the same row's button closes it again";

    TapFish(*popup.Rows().Cells()[1]);
    // The list was closed before this tap, so it must stay closed and not open empty.
    EXPECT_FALSE(list->IsShow()) << "a player without fish has no list to show";
    TapFish(*popup.BottomPin());
    EXPECT_FALSE(list->IsShow());
}

TEST_F(MastersRankingTest, TheRewardTableMarksTheBandOfMyRankAndLeadsBackToTheRanking) {
    // Rank 5 falls in the band from 4 to 10, the third row of the table, so that row alone must be
    // marked.
    MastersManager::Instance().OnNotifyRefreshMastersRankingInfoEvent(Record(me, 5), {Record(me, 5)});
    const auto reward = PanelRegistry::Instance().Get<PanelPopupMastersReward>();
    UIPopupPanelManager::PlayPopup(reward);
    Wait(1);
    std::vector<bool> marked;
    for (const auto& row : reward->Rows().Cells()) {
        if (row->ActiveSelf()) marked.push_back(row->IsChosen());
    }
    EXPECT_THAT(marked, ElementsAre(false, false, true, false, false));
    // As in the rush's table: the first place alone on its lit medal, a range on three lines.
    const auto band = [&](size_t row, std::string_view name) {
        return reward->Rows().Cells()[row]->Object().Find(name);
    };
    EXPECT_EQ(band(0, "m_RankInfo")->GetComponent<Label>()->Text(), "1");
    EXPECT_TRUE(band(0, "m_RankEffect")->ActiveSelf());
    // The bounds of a range and the dash between them stand on lines of their own.
    EXPECT_EQ(band(2, "m_RankInfo")->GetComponent<Label>()->Text(), "4\n-\n10");
    EXPECT_FALSE(band(2, "m_RankEffect")->ActiveSelf());
    EXPECT_THAT(Faults(reward->Object()), testing::IsEmpty());
    // Closes and plays the popup again, so that it ends up open and the ranking button below can
    // be tapped.
    ShootFilled("PanelMastersReward", [&] {
        reward->OutNow();
        UIPopupPanelManager::PlayPopup(reward);
        Wait(0.5f);
    });

    TapOn(*reward->Object().Find("BtnRanking"));
    Wait(1);
    // The button swaps the two popups: the reward table closes and the ranking opens in its place.
    EXPECT_FALSE(reward->ActiveSelf());
    EXPECT_TRUE(PanelRegistry::Instance().Get<PanelPopupMastersRanking>()->ActiveSelf());
}

}  // namespace
