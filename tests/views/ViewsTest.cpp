/*
 * Tests the helpers that turn table rows and the player's state into what the views show: lure
 * gauges, costs, icons, card counts, the review prompt, item popups and reward slots. The `Views`
 * fixture packs one icon with the packer, serves it from an in-memory HTTP map, registers small
 * tables and gives the player one map and two lures. Tests then replace parts of that shared
 * singleton state and read the results back, so many expected numbers come from the fixture's
 * rows.
 */
#include "assets/ResourceManager.h"
#include "core/CommonDefine.h"
#include "core/UIManager.h"
#include "core/localisation/Localization.h"
#include "core/popups/PanelRegistry.h"
#include "core/popups/UIPopupPanelManager.h"
#include "engine/content/FolderSource.h"
#include "engine/device/FileCredentialStore.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/ProgressBar.h"
#include "engine/ui/widgets/TextureWidget.h"
#include "messages/AccountMessages.h"
#include "protocol/AccountManager.h"
#include "refdata/DataManager.h"
#include "tackle/EquipManager.h"
#include "tests/assets/AssetFixture.h"
#include "tools/packer/BundleStep.h"
#include "views/ReviewPrompt.h"
#include "views/UIUtilityTables.h"
#include "views/ViewComponents.h"
#include "views/items/ItemInfo.h"
#include "views/items/ItemInfoPanels.h"
#include "views/items/UIRewardItem.h"

namespace {

// Stands in for the pack popup and records which pack it was given. A tutorial pack is stored as a
// negative ID, so the value also tells which of the two methods was called; 0 means neither.
struct TestPackInfo final : PackInfoPanel {
    void SetPackInfo(const CRefPack& pack) override { shown = pack.PackID; }
    void SetTutorialPack(const CRefTutorialPack& pack) override { shown = -pack.PackID; }

    int shown = 0;
};

/// Tables, an account and a lure, with one fish icon that arrives from the server a few frames after it is asked for.
class Views : public AssetFixture {
protected:
    Views() {
        WriteSource("bundles/icons_sea/Tuna_Icon.svg", kPicture);
        // The source icon must be written before this call, and the call must precede the reads
        // below, since it creates the `server` folder they list.
        const packer::PackedBundles packed = packer::PackBundles(folder.Path() / "source", folder.Path());
        const FolderSource server(folder.Path() / "server");
        for (const std::string& name : server.List()) http->files["http://s/" + name] = *server.Read(name);
        resources->files["UI/Textures/Icon_Coin1.svg"] = kPicture;
        resources->files["UI/PanelPopupPackInfo.xml"] = "<TestPackInfo/>";
        world->Emplace<CredentialStore, FileCredentialStore>(folder.Path());
        RegisterWidgets();
        RegisterViews();
        // The name must equal the root element of the popup layout above, or that layout would not
        // produce this component.
        ComponentRegistry::Instance().AddAs<TestPackInfo>("TestPackInfo");
        AssetManager& assets = AssetManager::Instance();
        assets.SetBaseUrl("http://s/bundles");
        // `listVersion` is also the file name of the list the packer wrote. EXPECT is used because
        // ASSERT returns from its function, which a constructor does not permit.
        EXPECT_TRUE(assets.LoadAssetList(false, server.Read(std::to_string(packed.listVersion) + ".av").value()));
        assets.LoadLookupTable();

        CReferenceManager& tables = CReferenceManager::Instance();
        tables.RegistRefFish(
            {{.FishID = 100, .AssetID = "Tuna", .Grade = 3, .LevelUpGroupID = 7, .Stamina = 50, .KgRate = 2000},
             {.FishID = 200, .Grade = 5, .LevelUpGroupID = 8, .Stamina = 100, .KgRate = 2000}});
        // Group 7 has one level, so its values span nothing. Group 8 has three: the sizes of level
        // 2 lie halfway between those of levels 1 and 3, while its 40 percent is one third of the
        // way from 30 to 60. The gauge tests rely on these proportions.
        tables.RegistRefLureLevel(
            {{.UpgradeGroupID = 7, .Level = 1, .RightFishPercent = 30, .MinSize = 10, .MaxSize = 20},
             {.UpgradeGroupID = 8, .Level = 1, .RightFishPercent = 30, .MinSize = 10, .MaxSize = 20},
             {.UpgradeGroupID = 8,
              .Level = 2,
              .UpgradeCardAmount = 5,
              .RightFishPercent = 40,
              .MinSize = 20,
              .MaxSize = 40},
             {.UpgradeGroupID = 8, .Level = 3, .RightFishPercent = 60, .MinSize = 30, .MaxSize = 60}});
        tables.RegistRefPack({{.PackID = 4, .AssetID = "Crate"}});
        // The row belongs to map 2 while the player starts with map 1, which the popup test
        // depends on.
        tables.RegistRefPackVariationGroup({{.GroupID = 9, .MapID = 2, .PackID = 4}});
        DataManager::Instance().Load();
        AccountManager::Instance().SetMapInfo({std::make_shared<CPlayerMapInfo>(1, 1, EMapState::UNLOCKED)});
        SetLure(1, 0);
    }

    void WriteSource(const std::string& path, std::string_view text) {
        // A failed ASSERT leaves just this helper; the caller carries on.
        ASSERT_FALSE(WriteFileSafely(folder.Path() / "source" / path, AsBytes(text)));
    }
    // Both lures get the same level and cards, so a test chooses between the one-level and the
    // three-level group by the fish ID alone.
    static void SetLure(int level, int cards) {
        EquipManager::Instance().SetLureInfo({std::make_shared<CPlayerLureInfo>(100, level, cards),
                                              std::make_shared<CPlayerLureInfo>(200, level, cards)});
    }
    template <class T>
    Ref<T> Make(SceneObject& parent, std::string name) {
        return parent.CreateChild(std::move(name)).AddComponent<T>();
    }
    // Repeated calls give one parent several children of the same name, so the widgets are to be
    // reached through these references and not by a search.
    UIUtility::StatWidgets MakeStat(SceneObject& parent) {
        return {Make<Label>(parent, "Label"), Make<Sprite>(parent, "Gauge"), Make<ProgressBar>(parent, "Bar")};
    }

    SceneObject& root = Scene::Instance().CreateObject("Root");
};

TEST_F(Views, LureStatisticsFillTheGaugesAndSurviveZeroSpans) {
    UIUtility::LureUpgradeWidgets stats{MakeStat(root), MakeStat(root), MakeStat(root), MakeStat(root), MakeStat(root)};
    // One level only, and a table without stamina: neither may divide by zero.
    CommonDefine::Values().FishMaxHP = 0;
    // The unit is fixed before the lengths are formatted, because the expected text ends in the
    // `Result_Cm` term.
    UIManager::Instance().SetSizeMeasure(false);
    const std::string thirtyCm = "30.0" + Localize("Result_Cm");
    UIUtility::SetLureUpgradeInfo(100, stats);
    EXPECT_EQ(stats.hp.gauge->SpriteName(), "GaugeBar_Rare");
    EXPECT_EQ(stats.lengthGain.gauge->SpriteName(), "");
    EXPECT_EQ(stats.hp.label->Text(), "50");
    // With a maximum of 0 the bar must rest at 0.3 instead of dividing; the length and target
    // bars, whose spans are zero, must be full.
    EXPECT_FLOAT_EQ(stats.hp.bar->Value(), 0.3f);
    EXPECT_EQ(stats.length.label->Text(), thirtyCm);
    EXPECT_FLOAT_EQ(stats.length.bar->Value(), 1);
    EXPECT_FLOAT_EQ(stats.target.bar->Value(), 1);
    // Level 1 is the last of group 7, so there is no gain to show.
    EXPECT_FALSE(stats.lengthGain.label->ActiveSelf());

    CommonDefine::Values().FishMaxHP = 100;
    // Level 2 of group 8 costs 5 cards. With 4 the gain label is active, as a next level exists,
    // but the gain text stays empty.
    SetLure(1, 4);
    UIUtility::SetLureUpgradeInfo(200, stats);
    EXPECT_TRUE(stats.targetGain.label->ActiveSelf());
    EXPECT_EQ(stats.lengthGain.label->Text(), "");
    SetLure(1, 5);
    UIUtility::SetLureUpgradeInfo(200, stats);
    EXPECT_FLOAT_EQ(stats.hp.bar->Value(), 1);
    EXPECT_FLOAT_EQ(stats.length.bar->Value(), 0.3f);
    EXPECT_EQ(stats.lengthGain.label->Text(), thirtyCm);
    // Bars run from 0.3 at the first level to 1 at the last. Level 2 is halfway in size: 0.3 + 0.7
    // * 0.5 = 0.65.
    EXPECT_FLOAT_EQ(stats.lengthGain.bar->Value(), 0.65f);
    // The label gives the difference to the next level, 40 - 30, not the new percentage; the bar
    // shows where level 2 stands, a third of the span above 0.3.
    EXPECT_EQ(stats.targetGain.label->Text(), "10%");
    EXPECT_NEAR(stats.targetGain.bar->Value(), 0.3f + 0.7f / 3, 1e-5f);
}

TEST_F(Views, BoostersCostsIconsAndCardCountsReadTheirRows) {
    CReferenceManager& tables = CReferenceManager::Instance();
    // These rows are registered after the fixture's `Load`, and the lookups below must see them
    // without another one.
    tables.RegistRefBoosterItem({{.ID = 5, .Description = "Blessing_Desc", .EffectValue = 10, .EffectValue2 = 3},
                                 {.ID = 7, .Description = "Blessing_Desc", .EffectValue = 1}});
    tables.RegistRefMap({{.ID = 1, .AssetID = "Lake"}});
    tables.RegistRefFish(
        {{.FishID = 100, .AssetID = "Tuna", .MapID = 1, .Grade = 1, .LureType = 1},
         {.FishID = 200, .AssetID = "Eel", .MapID = 1, .Grade = 2, .LureType = 1, .LevelUpGroupID = 8}});
    Localization::Instance().Import(TermTable::FromCsv("Key,English\nBlessing_Desc,{0}% for {1}\n"));
    const DataManager& data = DataManager::Instance();
    EXPECT_EQ(UIUtility::SetBoosterDesc(data.GetBoosterInfo(5)), "10% for 3");
    // Row 7 shares the description of row 5 but must give an empty text, just as a null row does.
    EXPECT_EQ(UIUtility::SetBoosterDesc(data.GetBoosterInfo(7)), "");
    EXPECT_EQ(UIUtility::SetBoosterDesc(nullptr), "");
    // The new player has no coins, so a price of 0 can be met and 1 cannot. An IAP price is
    // refused even at 0.
    EXPECT_TRUE(UIUtility::CheckNeedCost(ECostType::COIN, 0));
    EXPECT_FALSE(UIUtility::CheckNeedCost(ECostType::COIN, 1));
    EXPECT_FALSE(UIUtility::CheckNeedCost(ECostType::IAP, 0));

    AssetEnum type = AssetEnum::None;
    std::string asset;
    // Starts as true so that the false expected for fish 100 proves the function wrote it.
    bool level = true;
    EXPECT_FALSE(UIUtility::GetFishIconAsset(nullptr, type, asset, level));
    ASSERT_TRUE(UIUtility::GetFishIconAsset(data.GetFishInfo(100), type, asset, level));
    // Fish 100 gets the icon of its map, Lake, and no level, whereas fish 200 gets its own icon
    // with a level.
    EXPECT_EQ(std::tuple(type, asset, level), std::tuple(AssetEnum::MapIcon, std::string("Lake"), false));
    ASSERT_TRUE(UIUtility::GetFishIconAsset(data.GetFishInfo(200), type, asset, level));
    EXPECT_EQ(std::tuple(type, asset, level), std::tuple(AssetEnum::FishIcon, std::string("Eel"), true));

    const auto label = Make<Label>(root, "Cards");
    const auto bar = Make<ProgressBar>(root, "Bar");
    SetLure(1, 4);
    UIUtility::LoadLureCardCount(200, label, bar);
    EXPECT_EQ(label->Text(), "4/5");
    EXPECT_FLOAT_EQ(bar->Value(), 0.8f);
    // With the lure records gone the count falls to 0, but the target is still the 5 cards of
    // level 2. This step comes last because it empties the data the earlier ones need.
    EquipManager::Instance().ClearData();
    UIUtility::LoadLureCardCount(200, label, bar);
    EXPECT_EQ(label->Text(), "0/5");
    EXPECT_FLOAT_EQ(bar->Value(), 0);
}

TEST_F(Views, AReviewIsAskedForAtTheStartCountAndEveryIntervalAfter) {
    CommonDefine::ConfigValues& values = CommonDefine::Values();
    // The new player's level is 0.
    values = {.ReviewPlatformOS = 1, .ReviewAccountLevel = 1, .ReviewBattleWinStart = 3, .ReviewBattleWinContinue = 2};
    EXPECT_FALSE(ReviewPrompt::ShowReviewBattleWin(3));
    values.ReviewAccountLevel = 0;
    // From 3 wins on, every second win asks: 3, 5 and 7. At 4 the distance from the start is 1,
    // which is no multiple of 2.
    for (const auto& [wins, asks] : {std::pair{2, false}, {3, true}, {4, false}, {5, true}, {7, true}}) {
        EXPECT_EQ(ReviewPrompt::ShowReviewBattleWin(wins), asks) << wins;
    }
    // An interval of 0 means the start count alone asks, and it must not be used as a divisor.
    values.ReviewBattleWinContinue = 0;
    EXPECT_TRUE(ReviewPrompt::ShowReviewBattleWin(3));
    EXPECT_FALSE(ReviewPrompt::ShowReviewBattleWin(5));
    // Three wins asked a moment ago, so the changed platform value alone must silence the prompt.
    values.ReviewPlatformOS = 3;
    EXPECT_FALSE(ReviewPrompt::ShowReviewBattleWin(3));
}

TEST_F(Views, AnItemPopupOpensOnlyForAKnownRow) {
    // Group 9 has a row for map 2 alone, which the player lacks, and no pack has ID 0, so neither
    // call may open a panel.
    ItemInfo::OpenItemInfoPopup(EItemType::PACK_VARIATION, 9, 1);
    ItemInfo::OpenItemInfoPopup(EItemType::PACK, 0, 1);
    EXPECT_FALSE(UIPopupPanelManager::CurrentMainPopupPanel());

    // With map 2 unlocked, group 9 leads to pack 4, and the popup must receive that pack and not
    // the group's ID.
    AccountManager::Instance().SetMapInfo({std::make_shared<CPlayerMapInfo>(2, 2, EMapState::UNLOCKED)});
    ItemInfo::OpenItemInfoPopup(EItemType::PACK_VARIATION, 9, 1);
    const auto popup = PanelRegistry::Instance().Get<PackInfoPanel>();
    EXPECT_EQ(UIPopupPanelManager::CurrentMainPopupPanel(), popup);
    EXPECT_EQ(dynamic_cast<TestPackInfo&>(*popup).shown, 4);
}

TEST_F(Views, ARewardSlotShowsItsItemAndDropsAPictureThatCameForAnEarlierOne) {
    resources->files["Slot.xml"] = R"(<UIRewardItem><TextureWidget id="TextureEquip"/>
                                      <TextureWidget id="TextureGoods"/><Label id="LabelAmount"/></UIRewardItem>)";
    const Ref<SceneObject> slot = Resources().Instantiate("Slot", root);
    UIRewardItem& item = *slot->GetComponent<UIRewardItem>();
    const auto equip = slot->Find("TextureEquip")->GetComponent<TextureWidget>();
    const auto goods = slot->Find("TextureGoods")->GetComponent<TextureWidget>();
    const auto amount = slot->Find("LabelAmount")->GetComponent<Label>();

    item.SetItemImage(EItemType::COIN, 0, 1500);
    EXPECT_TRUE(goods->ActiveSelf());
    // No frame passes before this check: the coin picture is a local resource, unlike the fish
    // icon, which comes from the server.
    EXPECT_TRUE(goods->GetTexture());
    EXPECT_EQ(amount->Text(), "1500");

    item.SetItemImage(EItemType::LURE, 100, 1);
    EXPECT_FALSE(goods->ActiveSelf());
    // The slot changes its item while the fish icon is still on its way, so the icon must not
    // appear in the step that follows. The negative amount is shown as given.
    item.SetItemImage(EItemType::FIXED_EQUIP, 3, -2);
    Step();
    EXPECT_FALSE(equip->ActiveSelf());
    EXPECT_EQ(amount->Text(), "-2");

    // The same lure, this time left in place, must get its picture, which shows that the earlier
    // request was dropped and not the icon itself.
    item.SetItemImage(EItemType::LURE, 100, 1);
    Step();
    EXPECT_TRUE(equip->ActiveSelf());
    EXPECT_TRUE(equip->GetTexture());
}

}  // namespace
