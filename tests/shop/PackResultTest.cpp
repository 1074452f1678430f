#include <gmock/gmock.h>

#include "assets/ResourceManager.h"
#include "engine/content/AssetLibrary.h"
#include "engine/device/Screen.h"
#include "engine/ui/widgets/ProgressBar.h"
#include "engine/ui/widgets/TextureWidget.h"
#include "shop/PackManager.h"
#include "shop/screens/PanelPopupPackResult.h"
#include "shop/screens/packs/UIOpenPackResult.h"
#include "shop/screens/packs/UIPackInfo.h"
#include "shop/screens/packs/UIPackInfoProperty.h"
#include "shop/screens/packs/UIPackItemSlot.h"
#include "tackle/EquipManager.h"
#include "tests/tackle/ScreenFixture.h"

namespace {

using Step = PanelPopupPackResult::EPackOpenStep;
using Items = PanelPopupPackResult::Items;

// The lake's own lure, a rare and a legendary fish of the lake, and a legendary fish of the second map.
constexpr int kLakeLure = 100, kLakeRare = 104, kLakeLegendary = 106, kRiverLegendary = 206;

std::shared_ptr<CRewardItemInfo> Item(EItemType type, int key, int amount = 1, uint8_t level = 0) {
    return std::make_shared<CRewardItemInfo>(
        CRewardItemInfo{.Type = type, .Key = key, .Amount = amount, .EquipLevel = level});
}

Items Coins(int count) {
    Items items;
    for (int each = 0; each < count; ++each) items.push_back(Item(EItemType::COIN, 0, 100 + each));
    return items;
}

std::shared_ptr<CPackageSubItemInfo> PackEntry(int order, int packID, Items items) {
    auto pack = std::make_shared<CPackItemInfo>(CPackItemInfo{.PackID = packID, .ItemInfos = std::move(items)});
    return std::make_shared<CPackageSubItemInfo>(CPackageSubItemInfo{.OrderID = order, .PackItemInfo = pack});
}

std::shared_ptr<CPackageSubItemInfo> LooseEntry(std::shared_ptr<CRewardItemInfo> item) {
    return std::make_shared<CPackageSubItemInfo>(CPackageSubItemInfo{.ItemInfo = std::move(item)});
}

std::vector<std::pair<EItemType, int>> Kinds(const Items& items) {
    std::vector<std::pair<EItemType, int>> kinds;
    for (const auto& item : items) kinds.emplace_back(item->Type, item->Key);
    return kinds;
}

struct PackResultTest : ScreenFixture {
    PanelPopupPackResult& Popup() { return *PanelRegistry::Instance().Get<PanelPopupPackResult>(); }
    SceneObject& Part(std::string_view path) {
        const Ref<SceneObject> part = Popup().Object().Find(path);
        EXPECT_TRUE(part) << path;
        return *part;
    }
    std::string Text(std::string_view path) { return Part(path).GetComponent<Label>()->Text(); }
    /// The server's word that a pack was opened, with nobody waiting for its contents.
    void Opened(int packID, Items items) {
        auto pack = std::make_shared<CPackItemInfo>(CPackItemInfo{.PackID = packID, .ItemInfos = std::move(items)});
        PackManager::Instance().OnNotifyOpenPackInfoEvent(GS2CProtocol_NotifyOpenPackInfo{.PackItemInfo = pack});
        Wait(0.5f);
    }
    void TapCard() { TapOn(Part("BtnOpenTap")); }
    /// Turns every card of a presentation of `count` items and the tap after the last.
    void TurnCards(int count) {
        ASSERT_TRUE(WaitFor([&] { return Popup().Step() == Step::CardTap; }));
        for (int card = 0; card <= count; ++card) {
            TapCard();
            Wait(1);
        }
    }
    bool Closed() {
        return WaitFor([&] { return !Popup().ActiveSelf(); }, 5);
    }
};

TEST_F(PackResultTest, ItemsShowLuresThenRodsBoostersLicencesGoldBarsAndCoins) {
    Items items{Item(EItemType::COIN, 0),
                Item(EItemType::BOOSTER, 2),
                Item(EItemType::LURE, kLakeRare),
                Item(EItemType::GOLDBAR, 0),
                Item(EItemType::PREMIUM_LICENSE, 1),
                Item(EItemType::EQUIP, 1, 1, 2),
                Item(EItemType::LURE, kRiverLegendary),
                Item(EItemType::LURE, kLakeLegendary),
                Item(EItemType::EQUIP, 2, 1, 5),
                Item(EItemType::LURE, kLakeLure)};
    PanelPopupPackResult::SortItems(items);
    using E = EItemType;
    // The place's own lure first; then grade, high first; then the lower map; rods by level, high first.
    EXPECT_THAT(Kinds(items), testing::ElementsAre(std::pair{E::LURE, kLakeLure}, std::pair{E::LURE, kLakeLegendary},
                                                   std::pair{E::LURE, kRiverLegendary}, std::pair{E::LURE, kLakeRare},
                                                   std::pair{E::EQUIP, 2}, std::pair{E::EQUIP, 1},
                                                   std::pair{E::BOOSTER, 2}, std::pair{E::PREMIUM_LICENSE, 1},
                                                   std::pair{E::GOLDBAR, 0}, std::pair{E::COIN, 0}));
}

TEST_F(PackResultTest, APackingOpensTurnsEachCardOnATapAndPagesItsResult) {
    Opened(1, {Item(EItemType::COIN, 0, 500), Item(EItemType::LURE, kLakeRare, 3)});
    ASSERT_TRUE(Popup().ActiveSelf());
    // Taps while the pack opens are dropped: the first card still waits for its own.
    TapCard();
    ASSERT_TRUE(WaitFor([&] { return Popup().Step() == Step::CardTap; }));
    EXPECT_EQ(Text("lbCardCount"), "0/2");
    TapCard();
    Wait(1);
    EXPECT_EQ(Text("lbCardCount"), "1/2");
    TapCard();
    Wait(1);
    EXPECT_EQ(Text("lbCardCount"), "2/2");
    // One more tap after the last card leads to the result.
    EXPECT_EQ(Popup().Step(), Step::CardTap);
    TapCard();
    ASSERT_TRUE(WaitFor([&] { return Popup().Step() == Step::Result; }));
    EXPECT_EQ(Text("goResultGroup/lbBtnNextResult"), LocalizeFormat("Pack_Result_Close", 1, 1));
    EXPECT_THAT(Faults(Popup().Object()), testing::IsEmpty());
    TapOn(Part("BtnNextResult"));
    EXPECT_TRUE(Closed());
}

// Before the first tap only the pile shows; on the result pages each card keeps all of itself inside its frame, the
// upgrade button of a lure too, so that no row covers or spills into the next.
TEST_F(PackResultTest, NoBlankCardBeforeTheFirstTapAndEveryResultCardKeepsItsPartsInside) {
    Opened(1, {Item(EItemType::LURE, kLakeRare, 3), Item(EItemType::EQUIP, 1, 1, 3),
               Item(EItemType::LURE, kLakeLure, 2), Item(EItemType::BOOSTER, 2, 3), Item(EItemType::COIN, 0, 500),
               Item(EItemType::LURE, kLakeLegendary), Item(EItemType::GOLDBAR, 0, 30)});
    ASSERT_TRUE(WaitFor([&] { return Popup().Step() == Step::CardTap; }));
    Wait(0.5f);
    EXPECT_FALSE(Part("m_UIMainCardSlot/goRoot").ActiveInHierarchy());
    EXPECT_FALSE(Part("goCardOut").ActiveInHierarchy());
    TapCard();
    Wait(1);
    EXPECT_TRUE(Part("m_UIMainCardSlot/goRoot").ActiveInHierarchy());

    TapOn(Part("BtnSkip"));
    ASSERT_TRUE(WaitFor([&] { return Popup().Step() == Step::Result; }));
    const auto slots = Part("goResultGroup").GetComponentsInChildren<UIPackItemSlot>();
    // A lure that can be upgraded shows its button on the card.
    slots.at(0)->Object().Find("goBtnLureUpgrade")->SetActive(true);
    slots.at(0)->Object().Find("BtnLureUpgrade")->SetActive(true);
    Wait(1.5f);
    for (const auto& slot : slots) {
        if (!slot->Object().Find("goRoot")->ActiveInHierarchy()) continue;
        const UIRect card = slot->GetComponent<Widget>()->ScreenRect();
        for (const auto& part : slot->Object().GetComponentsInChildren<Widget>()) {
            if (!part->IsVisible()) continue;
            const UIRect rect = part->ScreenRect();
            EXPECT_TRUE(rect.min.x >= card.min.x - 1 && rect.max.x <= card.max.x + 1 && rect.min.y >= card.min.y - 1 &&
                        rect.max.y <= card.max.y + 1)
                << part->Object().Path();
        }
    }
    // The seventh card, alone on the last row, stands in the middle of it.
    const auto middle = [&](size_t slot) { return slots.at(slot)->GetComponent<Widget>()->ScreenRect().Center().x; };
    EXPECT_NEAR(middle(6), middle(1), 1);
    EXPECT_THAT(Faults(Popup().Object()), testing::IsEmpty());
}

// The card turned over shows each lure as it stands: an owned one with its level and progress, one not owned with an
// none of the cards that its first level asks, never what the card before it showed. A licence shows the licence's own
// picture.
TEST_F(PackResultTest, EachCardShowsItsOwnLureLevelAndTheLicencesOwnPicture) {
    RecordList<CPlayerLureInfo> lures;
    lures.push_back(std::make_shared<CPlayerLureInfo>(CPlayerLureInfo{.ID = kLakeLegendary, .Level = 3, .Count = 1}));
    EquipManager::Instance().SetLureInfo(lures);
    Opened(1, {Item(EItemType::LURE, kLakeLegendary), Item(EItemType::LURE, kLakeRare, 2),
               Item(EItemType::PREMIUM_LICENSE, 1)});
    ASSERT_TRUE(WaitFor([&] { return Popup().Step() == Step::CardTap; }));
    const auto level = [&] { return Text("m_UIMainCardSlot/lbLureLevel"); };
    const auto progress = [&] { return Text("m_UIMainCardSlot/lbLureProgress"); };
    TapCard();
    Wait(1);
    EXPECT_TRUE(Part("m_UIMainCardSlot/goLureLevel").ActiveSelf());
    EXPECT_EQ(level(), LocalizeFormat("Profile_Level", 3));
    EXPECT_THAT(progress(), testing::StartsWith("1/"));

    TapCard();
    Wait(1);
    EXPECT_TRUE(Part("m_UIMainCardSlot/goLureLevel").ActiveSelf());
    EXPECT_EQ(level(), "");
    EXPECT_EQ(progress(), "0/1");
    EXPECT_FLOAT_EQ(Part("m_UIMainCardSlot/pbLureProgress").GetComponent<ProgressBar>()->Value(), 0);

    std::shared_ptr<Texture> licence, map;
    const auto keep = [](std::shared_ptr<Texture>& into) {
        return ResourceManager::AssetCallback([&into](const LoadedAsset& loaded) { into = loaded.AsTexture(); });
    };
    ResourceManager::AssetBundleLoad("License_Lake", AssetEnum::LicenseIcon, keep(licence));
    ResourceManager::AssetBundleLoad("Map_Lake", AssetEnum::LicenseIcon, keep(map));
    TapCard();
    Wait(1);
    ASSERT_TRUE(licence);
    EXPECT_NE(licence, map);
    EXPECT_EQ(Part("m_UIMainCardSlot/txtLicenseImage").GetComponent<TextureWidget>()->GetTexture(), licence);
}

// A lure at its top level shows a full bar that says so, not an empty one.
TEST_F(PackResultTest, ALureAtItsTopLevelShowsAFullBar) {
    constexpr uint8_t kTopLevel = 10;
    RecordList<CPlayerLureInfo> lures;
    lures.push_back(
        std::make_shared<CPlayerLureInfo>(CPlayerLureInfo{.ID = kLakeRare, .Level = kTopLevel, .Count = 4}));
    EquipManager::Instance().SetLureInfo(lures);
    Opened(1, {Item(EItemType::LURE, kLakeRare, 2)});
    ASSERT_TRUE(WaitFor([&] { return Popup().Step() == Step::CardTap; }));
    TapOn(Part("BtnSkip"));
    ASSERT_TRUE(WaitFor([&] { return Popup().Step() == Step::Result; }));
    const auto slots = Part("goResultGroup").GetComponentsInChildren<UIPackItemSlot>();
    SceneObject& card = slots.at(0)->Object();
    EXPECT_EQ(card.Find("lbLureProgress")->GetComponent<Label>()->Text(), Localize("Lobby_Max"));
    EXPECT_FLOAT_EQ(card.Find("pbLureProgress")->GetComponent<ProgressBar>()->Value(), 1.0f);
    EXPECT_FALSE(card.Find("BtnLureUpgrade")->ActiveInHierarchy());
}

TEST_F(PackResultTest, PacksQueuedDuringAPresentationFollowItAndTheFirstCallbackSurvivesANullOne) {
    int finished = 0;
    PanelPopupPackResult& popup = Popup();
    popup.SetPackInfo(1, Coins(1), {[&] { ++finished; }});
    popup.UpdatePackInfo();
    UIPopupPanelManager::PlayPopup(PanelRegistry::Instance().Get<PanelPopupPackResult>());
    Wait(0.5f);
    Opened(2, Coins(2));
    Opened(3, {});
    TapOn(Part("BtnSkip"));
    ASSERT_EQ(popup.Step(), Step::Result);
    TapOn(Part("BtnNextResult"));
    // The next pack comes after a pause, with its own cards.
    ASSERT_TRUE(WaitFor([&] { return popup.Step() == Step::CardTap; }));
    EXPECT_EQ(Kinds(popup.CurrentItems()).size(), 2u);
    TurnCards(2);
    ASSERT_EQ(popup.Step(), Step::Result);
    TapOn(Part("BtnNextResult"));
    // A pack without items goes straight to its result, whose button finishes.
    ASSERT_TRUE(WaitFor([&] { return popup.Step() == Step::Result && popup.CurrentItems().empty(); }, 3));
    EXPECT_EQ(finished, 0);
    TapOn(Part("BtnNextResult"));
    EXPECT_TRUE(Closed());
    EXPECT_EQ(finished, 1);
}

TEST_F(PackResultTest, ClosingMidCardsStopsTheCardsBeforeTheNextPack) {
    Opened(1, Coins(3));
    Opened(2, Coins(1));
    ASSERT_TRUE(WaitFor([&] { return Popup().Step() == Step::CardTap; }));
    TapCard();
    Wait(1);
    // The close button lives on the result step; the road it takes is the same from any step.
    TapOn(Part("BtnSkip"));
    TapOn(Part("BtnClose"));
    ASSERT_TRUE(WaitFor([&] { return Popup().Step() == Step::CardTap; }));
    EXPECT_EQ(Text("lbCardCount"), "0/1");
    TurnCards(1);
    TapOn(Part("BtnNextResult"));
    EXPECT_TRUE(Closed());
}

TEST_F(PackResultTest, APackageShowsItsPacksInOrderThenItsLooseItemsOnTheResultPages) {
    PanelPopupPackResult& popup = Popup();
    CPackageItemInfo package{
        .PackageID = 7,
        .SubItemInfos = {LooseEntry(Item(EItemType::COIN, 0, 10)), PackEntry(2, 12, Coins(12)),
                         LooseEntry(Item(EItemType::LURE, kLakeRare)), PackEntry(1, 11, Coins(4))}};
    PackManager::Instance().PackageResultWanted(package);
    Wait(0.5f);
    ASSERT_TRUE(popup.ActiveSelf());
    std::vector<int> ids;
    for (const auto& pack : popup.PackagePacks()) ids.push_back(pack->PackID);
    EXPECT_THAT(ids, testing::ElementsAre(11, 12, -1));
    EXPECT_THAT(Kinds(popup.PackagePacks().back()->ItemInfos),
                testing::ElementsAre(std::pair{EItemType::LURE, kLakeRare}, std::pair{EItemType::COIN, 0}));
    TapOn(Part("BtnSkip"));
    // 4 and 12 coins and the 2 loose items make four pages of nine.
    const auto label = [&] { return Text("goResultGroup/lbBtnNextResult"); };
    EXPECT_EQ(label(), LocalizeFormat("Pack_Result_ext", 1, 4));
    for (int page = 2; page <= 4; ++page) {
        TapOn(Part("BtnNextResult"));
        Wait(1);
        EXPECT_EQ(label(), LocalizeFormat(page < 4 ? "Pack_Result_ext" : "Pack_Result_Close", page, 4));
    }
    TapOn(Part("BtnNextResult"));
    EXPECT_TRUE(Closed());
}

TEST_F(PackResultTest, RewardsInNoPackStandUnderATitleWithTheirCardsInTheMiddle) {
    // As a milestone's package pays: loose items alone.
    PackManager::Instance().PackageResultWanted(CPackageItemInfo{
        .PackageID = 9,
        .SubItemInfos = {LooseEntry(Item(EItemType::GOLDBAR, 0, 10)), LooseEntry(Item(EItemType::COIN, 0, 600))}});
    Wait(0.5f);
    ASSERT_TRUE(Popup().ActiveSelf());
    ASSERT_TRUE(WaitFor([&] { return Popup().Step() == Step::Result; }, 3));
    Wait(1);
    EXPECT_TRUE(Part("goRewardTitle").ActiveInHierarchy());
    EXPECT_FALSE(Part("goResultGroup/goPack").ActiveInHierarchy());
    std::vector<UIRect> cards;
    for (const auto& slot : Part("goResultGroup").GetComponentsInChildren<UIPackItemSlot>()) {
        if (slot->Object().Find("goRoot")->ActiveInHierarchy())
            cards.push_back(slot->GetComponent<Widget>()->ScreenRect());
    }
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_NEAR((cards[0].min.x + cards[1].max.x) / 2, Screen::Instance().Width() / 2.0f, 1);
    // The rows that this page leaves empty take no room: the button follows the cards, with no blank half page.
    const UIRect button = Part("BtnNextResult").GetComponent<Widget>()->ScreenRect();
    const float gap = std::min(std::abs(button.min.y - cards[0].max.y), std::abs(cards[0].min.y - button.max.y));
    EXPECT_LT(gap, Screen::Instance().Height() / 8.0f);
    EXPECT_THAT(Faults(Popup().Object()), testing::IsEmpty());
    Shoot("PackResult-Rewards");
    TapOn(Part("BtnNextResult"));
    EXPECT_TRUE(Closed());
}

TEST_F(PackResultTest, APackageWithNothingInItHidesEverySlotAndItsButtonFinishes) {
    PackManager::Instance().PackageResultWanted(CPackageItemInfo{.PackageID = 8});
    Wait(0.5f);
    ASSERT_TRUE(WaitFor([&] { return Popup().Step() == Step::Result; }, 3));
    for (const auto& slot : Popup().Object().GetComponentsInChildren<UIPackItemSlot>()) {
        if (slot->Object().Name() == "m_UIMainCardSlot") continue;
        EXPECT_FALSE(slot->Object().Find("goRoot")->ActiveSelf());
    }
    TapOn(Part("BtnNextResult"));
    EXPECT_TRUE(Closed());
}

// A pack of every section: rods of levels 3, 5, 3 and 1 in amounts 1, 1, 2 and 4, two boosters, three coin rows.
// Rows as the table loader reads them: cells by ';', rows by "##".
constexpr std::string_view kPacks = "900;Pack_Test;;5;2;4;0;0;1;3;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;90;90;90;90;";
constexpr std::string_view kEquipGroups = "90;1;1##90;2;1##90;1;2##90;3;4";
constexpr std::string_view kFixedEquips = "1;1;3;0##2;1;5;0##3;1;1;0";
constexpr std::string_view kBoosterGroups = "90;1;3##90;2;5";
constexpr std::string_view kCoinGroups = "90;100;1##90;5000;1##90;250;1";
constexpr std::string_view kGoldGroups = "90;1000;1";

TEST_F(PackResultTest, TheContentsListCountsRodsByLevelAndRangesEachSection) {
    CReferenceManager& tables = CReferenceManager::Instance();
    tables.LoadTable("RefPack", kPacks);
    tables.LoadTable("RefPackEquipGroup", kEquipGroups);
    tables.LoadTable("RefFixedEquip", kFixedEquips);
    tables.LoadTable("RefPackBoosterGroup", kBoosterGroups);
    tables.LoadTable("RefPackCoinGroup", kCoinGroups);
    tables.LoadTable("RefPackGoldbarGroup", kGoldGroups);
    const Ref<SceneObject> host = Resources().Instantiate("UI/parts/PackInfo", UIRoot::Instance().Object());
    const Ref<UIPackInfo> info = host->GetComponent<UIPackInfo>();
    Wait(0.1f);
    info->OnPackInfo(tables.FindRefPack(900), true);
    Wait(0.5f);
    const auto text = [&](SceneObject& in, std::string_view name) {
        return in.Find(name)->GetComponent<Label>()->Text();
    };
    EXPECT_EQ(text(*host, "m_FishTotalCount"), "5");
    EXPECT_EQ(text(*host, "m_FishEpicCount"), "1~3");
    EXPECT_FALSE(host->Find("m_FishLegenderyContents")->ActiveSelf());
    EXPECT_FALSE(host->Find("m_FishRareContents")->ActiveSelf());
    EXPECT_TRUE(host->Find("m_FishGuaranteed")->ActiveSelf());
    // Rods are counted by the rows' amounts, the level-1 row only in the total.
    EXPECT_EQ(text(*host, "m_EquipTotalCount"), "8");
    const auto& rods = info->EquipRows();
    ASSERT_EQ(rods.size(), 2u);
    EXPECT_EQ(rods[0]->Object().Name(), "001_ScrollContents");
    EXPECT_EQ(text(rods[0]->Object(), "m_ItemName"), Localize("FishingRodLv5"));
    EXPECT_EQ(text(rods[0]->Object(), "m_ItemCount"), "1");
    EXPECT_EQ(text(rods[1]->Object(), "m_ItemName"), Localize("FishingRodLv3"));
    EXPECT_EQ(text(rods[1]->Object(), "m_ItemCount"), "3");
    EXPECT_TRUE(rods[1]->Object().Find("m_LineObj")->ActiveSelf());
    EXPECT_TRUE(host->Find("m_EquipGuaranteed")->ActiveSelf());
    ASSERT_EQ(info->BoosterRows().size(), 2u);
    EXPECT_EQ(info->BoosterRows()[0]->Object().Name(), "000_ScrollContents");
    EXPECT_EQ(text(*host, "m_CoinCount"), "100~5,000");
    EXPECT_EQ(text(*host, "m_GoldBarCount"), "1,000");
    EXPECT_THAT(Faults(*host), testing::IsEmpty());
    ShootFilled("PackInfo", [&] { info->OnPackInfo(tables.FindRefPack(900), false); });
}

TEST_F(PackResultTest, Gallery) {
    for (const char* language : {"English", "Korean"}) {
        // The presentation writes its texts as it goes, so each language plays it from the start.
        Localization::Instance().SetCurrentLanguage(language);
        const std::string suffix = language == std::string("English") ? "en" : "ko";
        Opened(1, {Item(EItemType::LURE, kLakeLegendary, 2), Item(EItemType::EQUIP, 1, 1, 3),
                   Item(EItemType::BOOSTER, 2, 3), Item(EItemType::GOLDBAR, 0, 30), Item(EItemType::COIN, 0, 1500),
                   Item(EItemType::PREMIUM_LICENSE, 1), Item(EItemType::LURE, kLakeRare, 5)});
        Save("PackResult-Opening-" + suffix);
        ASSERT_TRUE(WaitFor([&] { return Popup().Step() == Step::CardTap; }));
        Wait(0.5f);
        Save("PackResult-Pile-" + suffix);
        TapCard();
        Wait(1.5f);
        Save("PackResult-Card-" + suffix);
        TapOn(Part("BtnSkip"));
        Wait(1.5f);
        Save("PackResult-Result-" + suffix);
        EXPECT_THAT(Faults(Popup().Object()), testing::IsEmpty());
        TapOn(Part("BtnNextResult"));
        ASSERT_TRUE(Closed());
    }
    Localization::Instance().SetCurrentLanguage("English");
}

}  // namespace
