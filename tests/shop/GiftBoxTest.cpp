#include <gmock/gmock.h>

#include "core/popups/NoticePanel.h"
#include "engine/device/Input.h"
#include "engine/ui/containers/ScrollView.h"
#include "engine/ui/widgets/ProgressBar.h"
#include "protocol/requests/TackleRequests.h"
#include "shop/GiftManager.h"
#include "shop/screens/PanelPopupGift.h"
#include "shop/screens/PanelPopupPackResult.h"
#include "shop/screens/gifts/PanelPopupUnlockedResult.h"
#include "shop/screens/gifts/PanelPopupUserLevelUP.h"
#include "tackle/LicenseManager.h"
#include "tests/shop/GiftPopups.h"

namespace {

// The scenario's gifts by id: coins, gold bars that end in three days, lure cards, a booster, a rod, two level-ups,
// a pack, the tutorial's pack, lure cards of the closed sea, a map unlock and the lake's premium licence.
constexpr int64_t kCoins = 1, kGoldBars = 2, kRod = 5, kSeaLure = 10;
constexpr int64_t kCoinAmount = 500;

struct GiftBoxTest : GiftPopups {
    GiftBoxTest() { ClaimGiftPopups(); }

    static std::string Text(SceneObject& object, std::string_view name) {
        const Ref<SceneObject> part = object.Find(name);
        EXPECT_TRUE(part) << name;
        return part ? part->GetComponent<Label>()->Text() : "";
    }
    /// Each shown row: its name, its gift's type and its item's name.
    static std::vector<std::tuple<std::string, std::string, std::string>> Rows(const PanelPopupGift& box) {
        std::vector<std::tuple<std::string, std::string, std::string>> rows;
        for (const auto& row : box.GiftContentsList().Cells()) {
            if (!row->ActiveSelf()) continue;
            rows.emplace_back(row->Object().Name(), Text(row->Object(), "m_GiftName"),
                              Text(row->Object(), "m_ItemName"));
        }
        return rows;
    }
    PanelPopupGift& OpenFromTopBar() {
        TapOn(*PanelRegistry::Instance().Get<UIPopupPanel>("PanelTop")->Object().Find("m_GiftBtn"));
        Wait(1);
        const Ref<PanelPopupGift> box = PanelRegistry::Instance().Get<PanelPopupGift>();
        EXPECT_TRUE(box->ActiveSelf());
        return *box;
    }
    /// The tutorial's first pack, which the ninth gift holds.
    static std::string FirstPackName() { return Localize("Pack_Tutorial"); }
    SceneObject& RowOf(const PanelPopupGift& box, int64_t gift) {
        const int index = box.GiftContentsList().FindIndex(
            [&](const UIGiftPopupProperty& row) { return row.ActiveSelf() && row.GiftInfo()->GiftID == gift; });
        EXPECT_GE(index, 0) << gift;
        return box.GiftContentsList().At(index)->Object();
    }
};

TEST_F(GiftBoxTest, ListsEveryGiftByTypeInTheOrderTheTypesCame) {
    using testing::ElementsAre;
    using testing::FieldsAre;
    PanelPopupGift& box = OpenFromTopBar();
    const std::string rod = Localize("Rod_Willow"), booster = Localize("Booster_Accuracy");
    // Coins and gold bars are named by their currency, so that no count stands alone.
    // The level-ups and the map unlock were claimed in their own popups.
    EXPECT_THAT(Rows(box),
                ElementsAre(FieldsAre("000000001_Contents", "GM_SERVICE", "Coins"),
                            FieldsAre("000000004_Contents", "GM_SERVICE", booster),
                            FieldsAre("000000005_Contents", "GM_SERVICE", rod),
                            FieldsAre("000000008_Contents", "GM_SERVICE", Localize("Pack_Free")),
                            FieldsAre("000000009_Contents", "GM_SERVICE", FirstPackName()),
                            FieldsAre("000000012_Contents", "GM_SERVICE", "Heron Lake premium licence"),
                            FieldsAre("000000002_Contents", "RESTORE_ITEM", "Gold bars"),
                            FieldsAre("000000003_Contents", "QUEST_RANKING_REWARD", Localize("Fish_Perch")),
                            FieldsAre("000000010_Contents", "QUEST_RANKING_REWARD", Localize("Fish_Clownfish"))));
    EXPECT_EQ(Text(RowOf(box, kCoins), "m_ItemCount"), "x500");
    // Only the gold bars end: in three days, less the moments since the login.
    EXPECT_EQ(Text(RowOf(box, kCoins), "m_ExpireTime"), "");
    EXPECT_THAT(Text(RowOf(box, kGoldBars), "m_ExpireTime"), testing::StartsWith("2d 23h"));
    EXPECT_THAT(Faults(box.Object()), testing::IsEmpty());
    ShootFilled("PanelPopupGift", [&] { box.SetGiftItem(); });

    Input::Instance().PressKey(Key::Back);
    Wait(1);
    EXPECT_FALSE(box.ActiveSelf());
}

// Claiming the first gift moves every row up by one, so each row is filled with another gift's item.
TEST_F(GiftBoxTest, AClaimGrantsTheGiftAndRefillsTheRowsWithoutStaleNames) {
    PanelPopupGift& box = OpenFromTopBar();
    SceneObject& fourth = box.GiftContentsList().At(3)->Object();
    ASSERT_EQ(Text(fourth, "m_ItemName"), Localize("Pack_Free"));
    const int64_t coins = AccountManager::Instance().Coin();

    TapOn(*RowOf(box, kCoins).Find("m_ReciveBtn"));
    ASSERT_TRUE(WaitFor([&] { return AccountManager::Instance().Coin() == coins + kCoinAmount; }));
    Wait(0.5f);
    EXPECT_TRUE(box.ActiveSelf());
    EXPECT_EQ(GiftManager::Instance().AllGifts().size(), 8u);
    EXPECT_EQ(fourth.Name(), "000000009_Contents");
    EXPECT_EQ(Text(fourth, "m_ItemName"), FirstPackName());
    EXPECT_FALSE(box.GiftContentsList().At(8)->ActiveSelf());
    EXPECT_EQ(Text(RowOf(box, kRod), "m_ItemName"), Localize("Rod_Willow"));
}

TEST_F(GiftBoxTest, ARefusedClaimShowsItsNoticeAndLeavesTheBoxUsable) {
    PanelPopupGift& box = OpenFromTopBar();
    // The sea is closed, so its lure cannot be given. Its row is the last, below the fold.
    constexpr float kLastRows = 700;
    box.Object().GetComponentsInChildren<ScrollView>().front()->SetOffset(Vec2(0, kLastRows));
    Wait(0.5f);
    TapOn(*RowOf(box, kSeaLure).Find("m_ReciveBtn"));
    Wait(0.5f);
    const Ref<NoticePanel> notice = PanelRegistry::Instance().Get<NoticePanel>();
    ASSERT_TRUE(notice->ActiveSelf());
    const auto labels = notice->Object().GetComponentsInChildren<Label>();
    EXPECT_TRUE(std::any_of(labels.begin(), labels.end(),
                            [](const auto& label) { return label->Text() == Localize("Error_17"); }));
    EXPECT_EQ(GiftManager::Instance().AllGifts().size(), 9u);
    notice->OutNow();
    box.Object().GetComponentsInChildren<ScrollView>().front()->SetOffset(Vec2(0, 0));
    Wait(1);
    TapOn(*RowOf(box, kRod).Find("m_ReciveBtn"));
    EXPECT_TRUE(WaitFor([&] { return GiftManager::Instance().AllGifts().size() == 8u; }));
}

// A touch on the row of a premium licence shows the licence's benefits; the claim makes the licence premium.
TEST_F(GiftBoxTest, APremiumLicenceShowsItsBenefitsAndIsGrantedByItsClaim) {
    constexpr int64_t kPremiumLicence = 12;
    constexpr uint8_t kLake = 1;
    PanelPopupGift& box = OpenFromTopBar();
    // Its row is the sixth, below the fold.
    constexpr float kSixthRow = 300;
    box.Object().GetComponentsInChildren<ScrollView>().front()->SetOffset(Vec2(0, kSixthRow));
    Wait(0.5f);
    TapOn(*RowOf(box, kPremiumLicence).Find("m_ItemName"));
    Wait(1);
    const Ref<UIPopupPanel> benefits = PanelRegistry::Instance().Get<UIPopupPanel>("PanelPopupLicenseBenefit");
    ASSERT_TRUE(benefits->ActiveSelf());
    EXPECT_THAT(Faults(benefits->Object()), testing::IsEmpty());
    benefits->OutNow();
    Wait(0.5f);
    ASSERT_FALSE(LicenseManager::Instance().IsPremiumLicense(kLake));
    TapOn(*RowOf(box, kPremiumLicence).Find("m_ReciveBtn"));
    EXPECT_TRUE(WaitFor([] { return LicenseManager::Instance().IsPremiumLicense(kLake); }));
    EXPECT_EQ(GiftManager::Instance().AllGifts().size(), 8u);
}

TEST_F(GiftBoxTest, TheSettingsOpenTheBoxToo) {
    const Ref<UIPopupPanel> settings = PanelRegistry::Instance().Get<UIPopupPanel>("PanelPopupSetting");
    UIPopupPanelManager::PlayPopup(settings);
    Wait(1);
    const Ref<SceneObject> button = settings->Object().Find("BtnGift");
    ASSERT_TRUE(button);
    // The button sits below the fold of the settings' scroll view.
    constexpr float kBelowTheFold = 600;
    settings->Object().GetComponentsInChildren<ScrollView>().front()->SetOffset(Vec2(0, kBelowTheFold));
    Wait(0.5f);
    TapOn(*button);
    Wait(1);
    EXPECT_TRUE(PanelRegistry::Instance().Get<PanelPopupGift>()->ActiveSelf());
}

// Back from the title the lobby presents the level-ups in level order, each with its rewards, then the map unlock,
// whose pack is presented before the popup closes.
TEST_F(GiftPopups, LevelUpsComeInLevelOrderThenTheMapUnlockWithItsPack) {
    const int64_t coins = AccountManager::Instance().Coin();
    PanelPopupUserLevelUP& levelUp = Shown<PanelPopupUserLevelUP>();
    const auto text = [](UIPopupPanel& panel, std::string_view name) {
        return panel.Object().Find(name)->GetComponent<Label>()->Text();
    };
    const auto bar = [&] { return levelUp.Object().Find("pbLevel")->GetComponent<ProgressBar>()->Value(); };
    EXPECT_EQ(levelUp.GiftInfo()->Comment, "2");
    EXPECT_EQ(text(levelUp, "lbBeforeLevel"), LocalizeFormat("Profile_Level", 1));
    EXPECT_EQ(text(levelUp, "lbLevelUp"), LocalizeFormat("Profile_Level", 2));
    // The levels ask 20, 35 and 60, and the player stands 24 into the third: 79 earned since the first level, against
    // the 20 that the gift's level needed. The level is reached, and the bar full.
    ASSERT_EQ(AccountManager::Instance().Level(), 3);
    ASSERT_EQ(AccountManager::Instance().Exp(), 24);
    EXPECT_EQ(text(levelUp, "lbExp"), "EXP 79 / 20");
    EXPECT_FLOAT_EQ(bar(), 1);
    // Two boosters, the least coins and the least gold bars: two rows, each shown by now.
    EXPECT_EQ(levelUp.RewardRows(), 2);
    for (const auto& row : levelUp.RewardSlots().Cells()) EXPECT_TRUE(row->ActiveSelf());
    EXPECT_THAT(Faults(levelUp.Object()), testing::IsEmpty());
    ShootFilled("PanelPopupUserLevelUP", [&] {
        levelUp.SetInfo(levelUp.GiftInfo());
        levelUp.StartAniLevelUP(false);
    });

    Tap(levelUp, "BtnOK");
    ASSERT_TRUE(WaitFor([&] { return levelUp.GiftInfo() && levelUp.GiftInfo()->Comment == "3"; }, 5));
    Wait(1.5f);
    EXPECT_EQ(text(levelUp, "lbExp"), "EXP 79 / 55");
    EXPECT_FLOAT_EQ(bar(), 1);
    Tap(levelUp, "BtnOK");
    PanelPopupUnlockedResult& unlocked = Shown<PanelPopupUnlockedResult>();
    EXPECT_FALSE(levelUp.ActiveSelf());
    EXPECT_EQ(text(unlocked, "m_StageName"), Localize("Map_River"));
    EXPECT_THAT(Faults(unlocked.Object()), testing::IsEmpty());
    ShootFilled("PanelPopupUnlockedResult", [&] { unlocked.SetInfo(unlocked.GiftInfo()); });

    Tap(unlocked, "BtnOK");
    FinishPresentation();
    EXPECT_TRUE(WaitFor([&] { return !unlocked.ActiveSelf(); }));
    GiftManager& gifts = GiftManager::Instance();
    EXPECT_TRUE(gifts.GetListGiftInfo(EPopUpGiftType::LEVELUP)->empty());
    EXPECT_TRUE(gifts.GetListGiftInfo(EPopUpGiftType::UNLOCK_REWARD)->empty());
    EXPECT_GT(AccountManager::Instance().Coin(), coins);
}

struct LevelUpTest : ScreenFixture {
    LevelUpTest() : ScreenFixture("veteran") {}
};

// A lure's level-up brings the veteran to the next level in play; the gift waits, and back from the title the lobby
// presents it.
TEST_F(LevelUpTest, ALevelReachedInPlayIsPresentedBackFromTheTitle) {
    constexpr int kCommonLure = 101;
    sandbox::AccountStore& accounts = servers.game.Accounts();
    const int level = AccountManager::Instance().Level();
    {
        auto transaction = accounts.Begin();
        sandbox::Account account = accounts.Find(AccountManager::Instance().PID()).value();
        account.standing.experience = CReferenceManager::Instance().FindRefPlayerLevel(level + 1)->RequireExp - 1;
        accounts.Save(account);
        transaction.Commit();
    }
    TackleRequests::Instance().SendLevelUpLureReq(kCommonLure);
    ASSERT_TRUE(WaitFor([&] { return AccountManager::Instance().Level() == level + 1; }));
    // Coming back from fishing or the lure is no occasion: the gift waits in the box.
    const Ref<PanelPopupUserLevelUP> popup = PanelRegistry::Instance().Get<PanelPopupUserLevelUP>();
    Wait(1);
    EXPECT_FALSE(popup->ActiveSelf());
    ASSERT_EQ(GiftManager::Instance().GetListGiftInfo(EPopUpGiftType::LEVELUP)->size(), 1u);

    AccountManager::Instance().Logout();
    EnterLobby();
    ASSERT_TRUE(WaitFor([&] { return popup->ActiveSelf(); }));
    EXPECT_EQ(popup->GiftInfo()->Comment, std::to_string(level + 1));
    Wait(1);
    TapOn(*popup->Object().Find("BtnOK"));
    EXPECT_TRUE(WaitFor([&] { return !popup->ActiveSelf(); }));
    EXPECT_TRUE(accounts.Find(AccountManager::Instance().PID())->gifts.empty());
}

struct ShopScenarioTest : ScreenFixture {
    ShopScenarioTest() : ScreenFixture("shop") {}
};

TEST_F(ShopScenarioTest, TheLevelUpGiftsAreOfTheLastLevelsThatTheAccountHasReached) {
    Wait(2);
    std::vector<int> levels;
    for (const auto& gift : *GiftManager::Instance().GetListGiftInfo(EPopUpGiftType::LEVELUP))
        levels.push_back(std::stoi(gift->Comment));
    std::ranges::sort(levels);
    const int level = AccountManager::Instance().Level();
    EXPECT_THAT(levels, testing::ElementsAre(level - 1, level));
}

}  // namespace
