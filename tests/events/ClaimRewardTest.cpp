/*
 * Plays through the popups that offer event rewards in the lobby: one at a time, claimed by a tap,
 * paid into the account and followed by the next reward waiting. The fixture brings up a lobby
 * with a masters and a rush reward queued, and the masters popup comes first. Further rewards are
 * raised as a server notice, given straight to a popup, or shown through the reward manager, which
 * sends the claim without a tap when it does not know the kind.
 */
#include <gmock/gmock.h>

#include "engine/device/Input.h"
#include "events/EventRewardManager.h"
#include "events/FishRushManager.h"
#include "events/MastersManager.h"
#include "events/screens/claim/PanelPopupEventClaimReward.h"
#include "messages/RewardMessages.h"
#include "refdata/tables/CReferenceManager.h"
#include "tests/tackle/ScreenFixture.h"
#include "views/events/UIEventRewardItemRow.h"
#include "views/events/UIEventRewardItemSlot.h"

namespace {

using testing::ElementsAre;
using enum EEventType;

/// The lobby of the events scenario, whose last masters season and rush round have left a reward each.
struct ClaimRewardTest : ScreenFixture {
    // The wait gives the lobby time to open the first popup, since Claim fails at once on one that
    // is not active.
    explicit ClaimRewardTest(std::string_view scenarios = "events") : ScreenFixture(scenarios) { Wait(2); }

    static Ref<PanelPopupEventClaimReward> Popup(std::string_view name) {
        return PanelRegistry::Instance().Get<PanelPopupEventClaimReward>(name);
    }
    /// The number of items that each of the centre, upper and lower rows shows; -1 for a hidden row.
    static std::vector<int> Shown(PanelPopupEventClaimReward& popup) {
        // A hidden row gives -1 whatever its slots hold, which sets it apart from a visible row
        // with no active slot, which gives 0.
        std::vector<int> shown;
        for (const char* name : {"CenterRow", "UpRow", "DownRow"}) {
            const auto row = popup.Object().Find(name)->GetComponent<UIEventRewardItemRow>();
            int items = 0;
            for (const auto& slot : row->SlotList()) items += slot->ActiveSelf() ? 1 : 0;
            shown.push_back(row->ActiveSelf() ? items : -1);
        }
        return shown;
    }
    // The fatal check needs a function that returns void, and it ends only this call, not the
    // test. The wait lets the server answer and the next popup open before the caller looks.
    void Claim(std::string_view name) {
        const auto popup = Popup(name);
        ASSERT_TRUE(popup->ActiveSelf()) << name;
        TapOn(*popup->Object().Find("BtnClaim"));
        Wait(1);
    }
};

TEST_F(ClaimRewardTest, EachWaitingRewardComesInItsTurnAndItsClaimPays) {
    // The balances and both waiting rewards are read before the first claim, because claiming
    // changes the balances and takes the rewards off their queues.
    const int64_t goldBars = AccountManager::Instance().GoldBar(), coins = AccountManager::Instance().Coin();
    const auto masters = MastersManager::Instance().EventRankingRewardInfoQueue().Peek();
    const auto rush = FishRushManager::Instance().EventRankingRewardInfoQueue().Peek();
    ASSERT_TRUE(masters && rush);
    EXPECT_FALSE(Popup(PanelRegistry::kRushClaimReward)->ActiveSelf()) << "one at a time";
    EXPECT_EQ(Popup(PanelRegistry::kMastersClaimReward)->RoundID(), masters->RoundID);
    EXPECT_THAT(Faults(Popup(PanelRegistry::kMastersClaimReward)->Object()), testing::IsEmpty());
    Shoot("PanelMastersPopUpReward");

    // The back key leaves the reward to be claimed.
    Input::Instance().PressKey(Key::Back);
    Wait(0.5f);
    EXPECT_TRUE(Popup(PanelRegistry::kMastersClaimReward)->ActiveSelf());

    Claim(PanelRegistry::kMastersClaimReward);
    EXPECT_FALSE(Popup(PanelRegistry::kMastersClaimReward)->ActiveSelf());
    ASSERT_TRUE(Popup(PanelRegistry::kRushClaimReward)->ActiveSelf());
    EXPECT_EQ(Popup(PanelRegistry::kRushClaimReward)->RoundID(), rush->RoundID);
    Shoot("PanelRushPopUpReward");
    Claim(PanelRegistry::kRushClaimReward);
    EXPECT_FALSE(Popup(PanelRegistry::kRushClaimReward)->ActiveSelf());
    EXPECT_FALSE(FishRushManager::Instance().CanReceiveReward() || MastersManager::Instance().CanReceiveReward());
    // Gold bars and coins are added together, so the check holds whichever of the two each reward
    // pays. A reward of 10 in one and 20 in the other would raise the sum by 30.
    EXPECT_EQ(AccountManager::Instance().GoldBar() + AccountManager::Instance().Coin(),
              goldBars + coins + masters->ItemInfo->Amount + rush->ItemInfo->Amount);
}

// The masters reward is claimed first because the rush popup opens only after it.
TEST_F(ClaimRewardTest, AReleasedPopupOpensAgainForTheNextRewardOfItsKind) {
    Claim(PanelRegistry::kMastersClaimReward);
    // Two more rush rewards behind the one waiting: the same popup shows each in turn.
    GS2CProtocol_NotifyEventRankingRewardInfo more;
    for (const int64_t round : {901, 902})
        more.RewardInfos.emplace_back(new CEventRankingRewardInfo{
            RUSH, 3, std::make_shared<CRewardItemInfo>(CRewardItemInfo{EItemType::COIN, 0, 10}), round});
    // Raising the event here takes the place of a message from the server, so the client queues
    // rewards that the server does not hold.
    Net().NotifyEventRankingRewardInfoEvent(more);
    const auto popup = Popup(PanelRegistry::kRushClaimReward);
    std::vector<int64_t> shown;
    // Three turns cover the reward that was waiting and the two added. The second condition ends
    // the loop early if no popup follows, and the count checked below then fails.
    for (int turn = 0; turn < 3 && popup->ActiveSelf(); ++turn) {
        // The round is read before the claim, since afterwards the same popup may already show the
        // next one.
        shown.push_back(popup->RoundID());
        // The server has none of the two made up here: each is refused, dropped, and the next comes.
        Claim(PanelRegistry::kRushClaimReward);
        const auto notice = PanelRegistry::Instance().Get<UIPopupPanel>("PanelPopupCommon");
        // Only a refused claim brings up this notice, so the tap depends on its being open.
        if (notice->ActiveSelf()) TapOn(*notice->Object().Find("m_CenterOkBtn"));
        Wait(0.5f);
    }
    // This check is fatal because the lines below index into the list. The first round comes from
    // the scenario and is not compared.
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[1], 901);
    EXPECT_EQ(shown[2], 902);
    EXPECT_FALSE(popup->ActiveSelf());
    EXPECT_FALSE(FishRushManager::Instance().CanReceiveReward());
}

// One item goes to the centre row and several are split over the upper and lower rows: four as 2
// and 2, seven as 3 and 3. The popup is filled again and again, so each filling must also hide the
// rows that the one before it used.
TEST_F(ClaimRewardTest, ItemsFillTheCentreRowOrTwoRowsOfTwoOrThree) {
    const auto popup = Popup(PanelRegistry::kQuestClaimReward);
    std::vector<CRefPackage> rows;
    // The rows are given out of order, with amounts of 300, 100, 400 and 200. The first label of
    // the upper row reads 100 only if they are sorted by OrderID.
    for (const int order : {3, 1, 4, 2})
        rows.push_back({.ID = 70, .ItemType = 1, .ItemAmount = order * 100, .OrderID = order});
    for (int order = 1; order <= 7; ++order)
        rows.push_back({.ID = 71, .ItemType = 2, .ItemAmount = order, .OrderID = order});
    CReferenceManager::Instance().RegistRefPackage(rows);
    const auto reward = [](EItemType type, int key, int amount) {
        return std::make_shared<CRewardItemInfo>(CRewardItemInfo{type, key, amount});
    };
    // The rows are read straight after Init, so the first counts are taken before the popup is
    // played.
    const auto init = [&](std::shared_ptr<CRewardItemInfo> item) {
        popup->Init(7, item, NORMALQUEST, EEventRewardType::RANKING, 3, {});
        return Shown(*popup);
    };
    EXPECT_THAT(init(reward(EItemType::COIN, 0, 500)), ElementsAre(1, -1, -1));
    EXPECT_EQ(popup->Object().Find("LabelRank")->GetComponent<Label>()->Text(), "7");
    EXPECT_THAT(init(reward(EItemType::PACKAGE, 70, 1)), ElementsAre(-1, 2, 2));
    EXPECT_EQ(popup->Object().Find("UpRow")->GetComponentInChildren<Label>()->Text(), "100") << "in the rows' order";
    // The lobby's own claim popups are put aside first, so that they do not stand in the way of
    // the quest popup in the picture.
    for (const auto name : {PanelRegistry::kMastersClaimReward, PanelRegistry::kRushClaimReward}) Popup(name)->OutNow();
    UIPopupPanelManager::PlayPopup(popup);
    Wait(1);
    EXPECT_THAT(Faults(popup->Object()), testing::IsEmpty());
    Shoot("PanelQuestPopUpReward");
    EXPECT_THAT(init(reward(EItemType::PACKAGE, 71, 1)), ElementsAre(-1, 3, 3)) << "the seventh is not shown";
    EXPECT_THAT(init(reward(EItemType::PACKAGE, 72, 1)), ElementsAre(-1, -1, -1)) << "a package without rows";
    EXPECT_THAT(init(nullptr), ElementsAre(-1, -1, -1));
}

// Two cases share one list of claims received. The first must leave it empty, so the single entry
// at the end can only come from the second.
TEST_F(ClaimRewardTest, AClaimWithoutARewardOrOfAnUnknownKindGoesOutAtOnce) {
    std::vector<EEventType> sent;
    servers.server.On<C2GSProtocol_ReceiveEventRewardReq>(
        [&](auto&, auto& request) { sent.push_back(request.EventType); });
    const auto popup = Popup(PanelRegistry::kQuestClaimReward);
    UIPopupPanelManager::PlayPopup(popup);
    Wait(0.5f);
    TapOn(*popup->Object().Find("BtnClaim"));
    EXPECT_TRUE(sent.empty()) << "a popup never given a reward claims nothing";
    popup->OutNow();

    int closed = 0;
    // The value 9 stands for a kind without a popup. Its claim goes out with no tap, and onClose
    // still runs, exactly once, so that a caller waiting for the popup to close can go on.
    EventRewardManager::Instance().ShowEventRankingRewardPopup({.rank = 1,
                                                                .eventType = static_cast<EEventType>(9),
                                                                .eventRewardType = EEventRewardType::RANKING,
                                                                .roundID = 5,
                                                                .onClose = [&] { ++closed; }});
    Wait(0.5f);
    EXPECT_THAT(sent, ElementsAre(static_cast<EEventType>(9)));
    EXPECT_EQ(closed, 1);
}

}  // namespace
