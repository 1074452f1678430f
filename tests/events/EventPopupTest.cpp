#include <gmock/gmock.h>

#include "common/Cooldown.h"
#include "engine/device/Screen.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/Sprite.h"
#include "events/FishRushManager.h"
#include "events/MastersManager.h"
#include "events/screens/list/UIEventSlot.h"
#include "events/screens/masters/PanelPopupMasters.h"
#include "events/screens/masters/PanelPopupMastersRanking.h"
#include "events/screens/masters/UIMastersFishList.h"
#include "events/screens/masters/UIMastersFishRow.h"
#include "events/screens/rush/PanelPopupFishRush.h"
#include "events/screens/rush/PanelPopupFishRushReward.h"
#include "lobby/PanelMain.h"
#include "messages/EventMessages.h"
#include "messages/RankingMessages.h"
#include "refdata/tables/CReferenceManager.h"
#include "tests/tackle/ScreenFixture.h"
#include "views/events/UIMastersFishStars.h"
#include "views/items/ItemInfoPanels.h"
#include "views/rankings/UIRankingRewardSlot.h"

namespace {

/// The event popups over a rush round and a masters season that the test announces as the server would.
struct EventPopupTest : ScreenFixture {
    EventPopupTest() : ScreenFixture("veteran") {
        CReferenceManager& tables = CReferenceManager::Instance();
        tables.RegistRefRushSeason({{.SeasonID = 7, .GroupID = 1, .GoalFishRotationID = 3, .RewardGroupID = 40}});
        tables.RegistRefRushReward({Reward(1, 1, EItemType::GOLDBAR, 100), Reward(2, 3, EItemType::COIN, 5000),
                                    Reward(4, 10, EItemType::COIN, 2000), Reward(11, 50, EItemType::BOOSTER, 2, 1)});
        tables.RegistRefMastersSeason({{.SeasonID = 3,
                                        .GroupID = 2,
                                        .SeasonName = "Masters_Main_Title",
                                        .GoalFishID = "101,x,,102,103",
                                        .RewardGroupID = 50,
                                        .MastersProductID = 3001}});
        tables.RegistRefMastersReward(
            {{.RewardGroupID = 50, .RankStart = 1, .RankEnd = 3, .ItemType = 2, .ItemAmount = 300},
             {.RewardGroupID = 50, .RankStart = 4, .RankEnd = 20, .ItemType = 1, .ItemAmount = 9000}});
        tables.RegistRefRushFishRotation({{.GoalFishRotationID = 3, .GoalFishID = 102, .TargetOffer = 0}});
        DataManager::Instance().Load();
    }

    static CRefRushReward Reward(int start, int end, EItemType type, int amount, int key = 0) {
        return {.RewardGroupID = 40,
                .RankStart = static_cast<uint8_t>(start),
                .RankEnd = end,
                .ItemType = static_cast<int>(type),
                .ItemKey = key,
                .ItemAmount = amount};
    }
    /// A running round that the player has joined, with its end `minutes` away.
    void AnnounceRound(double minutes) {
        const DateTime now = ServerNow();
        FishRushManager::Instance().OnNotifyRushEventInfo({.State = ESeasonState::RUNNING,
                                                           .StartTime = now.AddSeconds(-3600),
                                                           .EndTime = now.AddSeconds(86400),
                                                           .SeasonID = 7,
                                                           .GroupID = 1,
                                                           .GoalFishID = 102,
                                                           .RoundStartTime = now.AddSeconds(-60),
                                                           .RoundEndTime = now.AddSeconds(minutes * 60)});
    }
    void AnnounceMasters() {
        const DateTime now = ServerNow();
        MastersManager::Instance().OnNotifyMastersEventInfoEvent({.State = ESeasonState::RUNNING,
                                                                  .StartTime = now.AddSeconds(-3600),
                                                                  .EndTime = now.AddSeconds(2 * 86400 + 3 * 3600),
                                                                  .SeasonID = 3,
                                                                  .GroupID = 2});
        // The sandbox runs no masters: its answer to the notice's own rank request comes first.
        Wait(0.5f);
        MastersManager::Instance().InitOpenPopupMyRankTime();
        // The player is ninth, with a catch of one goal fish.
        GS2CProtocol_SearchMastersRankingAck ack;
        for (int rank = 1; rank <= 10; ++rank) {
            auto record = std::make_shared<CMastersRankingRecordInfo>();
            record->Rank = rank;
            record->Point = 5000 - rank * 100;
            record->PID = rank == 9 ? AccountManager::Instance().PID() : 8000 + rank;
            ack.RecordInfos.push_back(record);
        }
        ack.MyRecordInfo = ack.RecordInfos[8];
        auto catchOf = std::make_shared<CMastersRankingFishInfo>();
        catchOf->FishID = 102;
        catchOf->Point = 4100;
        catchOf->StarCnt = 4;
        ack.MyRecordInfo->FishInfos.push_back(catchOf);
        MastersManager::Instance().OnSearchMastersRankingAckEvent(ack);
        MastersManager::Instance().OnSearchMastersMyRankAckEvent({.RecordInfo = ack.MyRecordInfo});
    }
    /// Twelve players, the player at `myRank`; none of them the player for 0.
    void AnnounceRanking(int myRank) {
        GS2CProtocol_SearchRushRankingAck ack;
        for (int rank = 1; rank <= 12; ++rank) {
            auto record = std::make_shared<CRushRankingRecordInfo>();
            record->Rank = rank;
            record->Point = 1000 - rank * 50;
            record->PID = rank == myRank ? AccountManager::Instance().PID() : 9000 + rank;
            record->StarCnt = 3;
            record->ProfileInfo = std::make_shared<CRankingProfileInfo>(
                CRankingProfileInfo{.PID = record->PID, .Level = 10 + rank, .Name = fmt::format("Angler {}", rank)});
            ack.RecordInfos.push_back(record);
            if (rank == myRank) ack.MyRecordInfo = record;
        }
        FishRushManager::Instance().OnSearchRushRankingAck(ack);
        FishRushManager::Instance().OnSearchRushMyRankAck({.RecordInfo = ack.MyRecordInfo});
    }
    /// What a band of a reward table shows of its ranks: the text, the medal, and whether the medal glows.
    using Band = std::tuple<std::string, std::string, bool>;
    static std::vector<Band> Bands(const PooledList<UIQuestRewardSlot>& rows) {
        std::vector<Band> bands;
        for (const auto& row : rows.Cells()) {
            if (!row->ActiveSelf()) continue;
            SceneObject& band = row->Object();
            bands.emplace_back(band.Find("m_RankInfo")->GetComponent<Label>()->Text(),
                               band.Find("m_RankBack")->GetComponent<Sprite>()->SpriteName(),
                               band.Find("m_RankEffect")->ActiveSelf());
        }
        return bands;
    }
    static std::string Text(const UIPopupPanel& popup, std::string_view name) {
        return popup.Object().Find(name)->GetComponent<Label>()->Text();
    }
    static bool Shows(const UIPopupPanel& popup, std::string_view name) {
        return popup.Object().Find(name)->ActiveInHierarchy();
    }
};

TEST_F(EventPopupTest, TheRushPopupShowsTheRoundAndAimsAtTheBandAboveTheRank) {
    AnnounceRound(2);
    AnnounceRanking(5);
    PanelPopupFishRush& popup = Open<PanelPopupFishRush>();
    EXPECT_TRUE(Shows(popup, "GoRunning"));
    EXPECT_FALSE(Shows(popup, "GoInReady"));
    EXPECT_EQ(Text(popup, "LabelTotalPoint"), "750");
    // Rank 5 lies in 4 to 10: the goal is the points of rank 3, the worst of 2 to 3.
    EXPECT_EQ(Text(popup, "LabelNextGoal"), "850 pts");
    EXPECT_TRUE(Shows(popup, "GoNextGoalTextBox"));
    EXPECT_EQ(Text(popup, "LabelTargetFish"), "Striped Perch");
    ASSERT_TRUE(WaitFor([&] { return popup.Object().Find("m_FishParent")->ChildCount() == 1; }, 2));
    EXPECT_THAT(Text(popup, "LabelFinishedTime"), testing::StartsWith("1m 5"));
    EXPECT_THAT(Faults(popup.Object()), testing::IsEmpty());
    Wait(1);
    ShootFilled("PanelRush", [&] { popup.RefreshRunning(); });

    // The ranking's information: the shipped cool-downs read as a whole number of minutes, none of them zero.
    TapOn(*popup.Object().Find("m_RankToolTip"));
    EXPECT_EQ(Text(popup, "m_RankToolTip/m_TargerText"), "The ranking refreshes every 2 min.");
    Wait(3);

    // At the top there is nothing better to aim at.
    AnnounceRanking(1);
    EXPECT_EQ(Text(popup, "LabelNextGoal"), "-");
    EXPECT_FALSE(Shows(popup, "GoNextGoalTextBox"));

    // A list without the player: the card shows no fish, neither its name, nor its picture, nor its model.
    AnnounceRanking(0);
    EXPECT_EQ(Text(popup, "LabelTargetFish"), "-");
    EXPECT_FALSE(Shows(popup, "TextureTargetFish"));
    EXPECT_FALSE(Shows(popup, "m_FishParent"));
    EXPECT_EQ(Text(popup, "LabelTotalPoint"), "-");

    // The reward table marks the player's band.
    AnnounceRanking(7);
    EXPECT_EQ(Text(popup, "LabelTargetFish"), "Striped Perch");
    TapOn(*popup.Object().Find("BtnReward"));
    Wait(0.5f);
    const Ref<PanelPopupFishRushReward> rewards = PanelRegistry::Instance().Get<PanelPopupFishRushReward>();
    ASSERT_TRUE(rewards->ActiveSelf());
    EXPECT_EQ(Text(*rewards, "LabelMyRank"), "7");
    std::vector<bool> chosen;
    for (const auto& row : rewards->Rows().Cells()) chosen.push_back(row->ActiveSelf() && row->IsChosen());
    EXPECT_THAT(chosen, testing::ElementsAre(false, false, true, false));
    // The bands read as the quests' do: a single rank on its medal, lit; a range on three lines on the plain back.
    EXPECT_THAT(Bands(rewards->Rows()),
                testing::ElementsAre(Band{"1", "Img_Ranking_Gold", true}, Band{"2\n-\n3", "Img_Ranking_Except", false},
                                     Band{"4\n-\n10", "Img_Ranking_Except", false},
                                     Band{"11\n-\n50", "Img_Ranking_Except", false}));
    const auto rankHeight = [&](size_t band) {
        return rewards->Rows().Cells()[band]->Object().Find("m_RankInfo")->GetComponent<Label>()->Height();
    };
    EXPECT_GE(rankHeight(2), 2.5f * rankHeight(0));
    // A band's amounts are grouped as every figure of the game, and a tap on one of its items tells what it is.
    SceneObject& coins = rewards->Rows().Cells()[1]->Object();
    std::vector<std::string> shown;
    for (const auto& label : coins.GetComponentsInChildren<Label>()) shown.push_back(label->Text());
    EXPECT_THAT(shown, testing::Contains("5,000"));
    TapOn(*rewards->Rows().Cells()[3]->Object().Find("itemSlotList"));
    Wait(0.5f);
    const Ref<BoosterInfoPanel> booster = PanelRegistry::Instance().Get<BoosterInfoPanel>();
    ASSERT_TRUE(booster->ActiveSelf());
    booster->OutNow();
    Wait(0.5f);
    EXPECT_THAT(Faults(rewards->Object()), testing::IsEmpty());
    ShootFilled("PanelRushReward", [&] { rewards->RefreshReward(); });

    // The round's end starts the settlement, which moves the countdown on to its own end; then both close.
    ASSERT_TRUE(WaitFor([] { return FishRushManager::Instance().IsSettlemneting(); }, 3 * 60));
    EXPECT_TRUE(popup.ActiveSelf());
    ASSERT_TRUE(WaitFor([&] { return !popup.ActiveSelf(); }, 60));
    EXPECT_FALSE(rewards->ActiveSelf());
    EXPECT_FALSE(popup.ActiveSelf());
}

TEST_F(EventPopupTest, TheRushPopupOpensInTheNextRoundAfterASettlementThatItWasAwayFor) {
    AnnounceRound(0.5);
    AnnounceRanking(5);
    PanelPopupFishRush& popup = Open<PanelPopupFishRush>();
    TapOn(*popup.Object().Find("BtnClose"));
    ASSERT_FALSE(popup.ActiveSelf());
    ASSERT_TRUE(WaitFor([] { return FishRushManager::Instance().IsSettlemneting(); }, 60));
    ASSERT_TRUE(WaitFor([] { return !FishRushManager::Instance().IsSettlemneting(); }, 60));
    AnnounceRound(15);
    Open<PanelPopupFishRush>();
    EXPECT_TRUE(popup.ActiveSelf());
    EXPECT_TRUE(Shows(popup, "GoRunning"));
}

TEST_F(EventPopupTest, TheMastersPopupShowsTheGoalFishWithTheCatchAndTheNextGoal) {
    AnnounceMasters();
    PanelPopupMasters& popup = Open<PanelPopupMasters>();
    EXPECT_TRUE(Shows(popup, "GoRunning"));
    EXPECT_EQ(Text(popup, "Title"), "Masters");
    EXPECT_EQ(Text(popup, "LabelMyCurrentRank"), "9");
    EXPECT_EQ(Text(popup, "LabelMyTotalPoint"), "4100");
    // Ninth is in 4 to 20: the goal is third place's points.
    EXPECT_EQ(Text(popup, "LabelNextGoal"), "4700 pts");
    EXPECT_EQ(Text(popup, "LabelFinishedTime"), "2d 2h");
    // The pieces that name no fish are skipped; the rows left over are empty.
    const auto& rows = popup.Object().Find("FishList")->GetComponent<UIMastersFishList>()->RowList();
    std::vector<int> fish;
    for (const auto& row : rows) fish.push_back(row->Fish() ? row->Fish()->FishID : 0);
    EXPECT_THAT(fish, testing::ElementsAre(101, 102, 103, 0, 0, 0));
    EXPECT_TRUE(rows[1]->Object().Find("GoCatch")->ActiveSelf());
    EXPECT_FALSE(rows[0]->Object().Find("GoCatch")->ActiveSelf());
    EXPECT_EQ(rows[1]->Object().Find("StarList")->GetComponent<UIMastersFishStars>()->Shown(), 4);
    EXPECT_THAT(Faults(popup.Object()), testing::IsEmpty());
    ShootFilled("PanelMasters", [&] { popup.Refresh(); });
}

TEST_F(EventPopupTest, TheRushCardShowsTheWholeRewardOfTheBandAndOfTheQueuedPlace) {
    // The fourth to tenth places are paid a package of seven items.
    CReferenceManager& tables = CReferenceManager::Instance();
    std::vector<CRefPackage> package;
    for (int order = 1; order <= 7; ++order)
        package.push_back({.ID = 77, .ItemType = 1, .ItemAmount = order * 100, .OrderID = order});
    ASSERT_TRUE(tables.RegistRefPackage(package));
    tables.RegistRefRushReward({Reward(1, 3, EItemType::GOLDBAR, 100), Reward(4, 10, EItemType::PACKAGE, 1, 77)});
    DataManager::Instance().Load();
    AnnounceRound(10);
    AnnounceRanking(7);
    // The card as the list draws it, unfolded, whatever level the player has reached.
    const Ref<UIEventSlot> rush =
        PanelRegistry::Instance().Get<PanelMain>()->Object().Find("OriginRushSlot")->GetComponent<UIEventSlot>();
    ASSERT_TRUE(rush);
    const auto draw = [&] {
        rush->SetInfo(FishRushManager::Instance().EventInfo(), UIEventSlot::ESlotSortPriority::Priority7, true);
        rush->SetEventClose(false);
    };
    draw();
    // What a reward cell shows: its ranks and the amounts of its items.
    const auto cell = [&](std::string_view name) {
        const Ref<UIRankingRewardSlot> slot = rush->Object().Find(name)->GetComponent<UIRankingRewardSlot>();
        std::vector<std::string> amounts;
        for (const auto& item : slot->Items()) {
            if (item->ActiveSelf())
                amounts.push_back(item->Object().Find("LabelAmount")->GetComponent<Label>()->Text());
        }
        return std::pair{slot->ActiveSelf() ? slot->Object().Find("lbRewardRank")->GetComponent<Label>()->Text() : "",
                         amounts};
    };
    using Cell = std::pair<std::string, std::vector<std::string>>;
    EXPECT_EQ(cell("m_UIType1RankingRewardSlot"), (Cell{"4~10", {"100", "200", "300", "400", "500"}}));
    EXPECT_THAT(Faults(rush->Object()), testing::IsEmpty());

    // A place's reward that waits for its claim shows with that place alone.
    FishRushManager::Instance().OnNotifyEventRankingRewardInfo(
        {.RewardInfos = {std::make_shared<CEventRankingRewardInfo>(CEventRankingRewardInfo{
             .EventType = EEventType::RUSH,
             .Rank = 6,
             .ItemInfo = std::make_shared<CRewardItemInfo>(CRewardItemInfo{EItemType::PACKAGE, 77, 1}),
             .RoundID = 3})}});
    draw();
    EXPECT_EQ(cell("m_UIType2RankingRewardSlot"), (Cell{"6", {"100", "200", "300", "400", "500"}}));
    EXPECT_EQ(cell("m_UIType1RankingRewardSlot").first, "");
}

TEST_F(EventPopupTest, TheRankingsInformationOpensUnderItsButtonClearOfTheTitleAndTheCloseButton) {
    AnnounceRound(10);
    AnnounceRanking(5);
    AnnounceMasters();
    // From the button at the screen's right, the bubble opens on the screen, back towards the left.
    const auto check = [&](UIPopupPanel& popup) {
        SceneObject& button = *popup.Object().Find("m_RankToolTip");
        TapOn(button);
        const Ref<Widget> bubble = button.Find("m_TargerText")->Parent()->GetComponent<Widget>();
        ASSERT_TRUE(bubble->IsVisible());
        const UIRect tip = bubble->ScreenRect();
        const UIRect info = button.GetComponent<Widget>()->ScreenRect();
        const UIRect header = popup.Object().Find("Header")->GetComponent<Widget>()->ScreenRect();
        EXPECT_LE(tip.max.y, info.min.y) << "under its button";
        EXPECT_LT(tip.max.y, header.min.y) << "clear of the title and the close button";
        EXPECT_GE(tip.min.x, 0);
        EXPECT_LE(tip.max.x, static_cast<float>(Screen::Instance().Width()));
    };
    PanelPopupFishRush& rush = Open<PanelPopupFishRush>();
    check(rush);
    // Each language's picture opens it again, as a player would after choosing the language.
    const auto reopen = [&]<class Panel>(Panel& popup) {
        popup.OutNow();
        TapOn(*Open<Panel>().Object().Find("m_RankToolTip"));
    };
    ShootFilled("PanelRush-Information", [&] { reopen(rush); });
    rush.OutNow();
    PanelPopupMastersRanking& ranking = Open<PanelPopupMastersRanking>();
    check(ranking);
    ShootFilled("PanelMastersRanking-Information", [&] { reopen(ranking); });
    ranking.OutNow();

    // Opened again after a change of language, the information reads in it.
    Localization::Instance().SetCurrentLanguage("Korean");
    EXPECT_EQ(Text(Open<PanelPopupMastersRanking>(), "m_RankToolTip/m_TargerText"), "순위는 2분마다 갱신돼요.");
    ranking.OutNow();
    EXPECT_EQ(Text(Open<PanelPopupFishRush>(), "m_RankToolTip/m_TargerText"), "순위는 2분마다 갱신돼요.");
    Localization::Instance().SetCurrentLanguage("English");
}

}  // namespace
