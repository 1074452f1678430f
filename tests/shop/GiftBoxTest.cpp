#include <gmock/gmock.h>

#include "core/popups/NoticePanel.h"
#include "engine/device/Input.h"
#include "engine/ui/containers/ScrollView.h"
#include "shop/GiftManager.h"
#include "shop/screens/PanelPopupGift.h"
#include "tests/tackle/ScreenFixture.h"

namespace {

// The scenario's gifts by id: coins, gold bars that end in three days, lure cards, a booster, a rod, two level-ups
// and a map unlock.
constexpr int64_t kCoins = 1, kGoldBars = 2, kRod = 5;
constexpr int64_t kCoinAmount = 500;

struct GiftBoxTest : ScreenFixture {
    GiftBoxTest() : ScreenFixture("veteran,shop") {}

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
    EXPECT_THAT(Rows(box), ElementsAre(FieldsAre("000000001_Contents", "GM_SERVICE", ""),
                                       FieldsAre("000000004_Contents", "GM_SERVICE", booster),
                                       FieldsAre("000000005_Contents", "GM_SERVICE", rod),
                                       FieldsAre("000000002_Contents", "RESTORE_ITEM", ""),
                                       FieldsAre("000000003_Contents", "QUEST_RANKING_REWARD", Localize("Fish_Perch")),
                                       // Coming back from the title sorted the level-ups by their level.
                                       FieldsAre("000000007_Contents", "LEVELUP", testing::_),
                                       FieldsAre("000000006_Contents", "LEVELUP", testing::_),
                                       FieldsAre("000000008_Contents", "UNLOCK_REWARD", testing::_)));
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
    SceneObject& third = box.GiftContentsList().At(2)->Object();
    ASSERT_EQ(Text(third, "m_ItemName"), Localize("Rod_Willow"));
    const int64_t coins = AccountManager::Instance().Coin();

    TapOn(*RowOf(box, kCoins).Find("m_ReciveBtn"));
    ASSERT_TRUE(WaitFor([&] { return AccountManager::Instance().Coin() == coins + kCoinAmount; }));
    Wait(0.5f);
    EXPECT_TRUE(box.ActiveSelf());
    EXPECT_EQ(GiftManager::Instance().AllGifts().size(), 7u);
    EXPECT_EQ(third.Name(), "000000002_Contents");
    EXPECT_EQ(Text(third, "m_ItemName"), "");
    EXPECT_FALSE(box.GiftContentsList().At(7)->ActiveSelf());
    EXPECT_EQ(Text(RowOf(box, kRod), "m_ItemName"), Localize("Rod_Willow"));
}

TEST_F(GiftBoxTest, ARefusedClaimShowsItsNoticeAndLeavesTheBoxUsable) {
    PanelPopupGift& box = OpenFromTopBar();
    EErrorCode answered{};
    constexpr int64_t kUnknownGift = 999;
    GiftManager::Instance().SendReceivePopUpGiftReq(kUnknownGift, [&](EErrorCode code, int64_t) { answered = code; });
    ASSERT_TRUE(WaitFor([&] { return answered != EErrorCode::SUCCESS; }));
    Wait(0.5f);
    EXPECT_EQ(answered, EErrorCode::POPUP_GIFT_NOT_FOUND_GIFT);
    const Ref<NoticePanel> notice = PanelRegistry::Instance().Get<NoticePanel>();
    EXPECT_TRUE(notice->ActiveSelf());
    EXPECT_EQ(GiftManager::Instance().AllGifts().size(), 8u);
    notice->OutNow();
    Wait(1);
    TapOn(*RowOf(box, kRod).Find("m_ReciveBtn"));
    EXPECT_TRUE(WaitFor([&] { return GiftManager::Instance().AllGifts().size() == 7u; }));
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

}  // namespace
