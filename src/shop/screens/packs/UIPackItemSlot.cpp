/*
 * Draws one reward on a card that is used again for reward after reward. SetItemSlot stores the
 * item, hides every group, and SetItem then turns on the one group that fits the item's type and
 * fills it. Pictures from asset bundles arrive later through OnLoadAsset, which compares the draw
 * number taken at the request with the current one. A lure card also shows progress towards its
 * next level, and its upgrade button opens a popup that reports back, so that level and progress
 * are written again.
 */
#include "shop/screens/packs/UIPackItemSlot.h"

#include "assets/ResourceManager.h"
#include "core/localisation/Localization.h"
#include "core/popups/PanelRegistry.h"
#include "core/popups/UIPopupPanelManager.h"
#include "core/util/UIUtility.h"
#include "core/util/Utility.h"
#include "engine/scene/Binder.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/ProgressBar.h"
#include "engine/ui/widgets/Sprite.h"
#include "engine/ui/widgets/TextureWidget.h"
#include "refdata/DataManager.h"
#include "refdata/tables/CReferenceManager.h"
#include "tackle/EquipManager.h"
#include "tackle/screens/PanelPopupLureUpgrade.h"
#include "views/UIUtilityTables.h"

namespace {

constexpr std::string_view kUpgradeGauge = "GaugeBar_Upgrade";
/// What the bar of a lure at its top level reads.
constexpr std::string_view kTopLevel = "Lobby_Max";

}  // namespace

void UIPackItemSlot::Bind(Binder& bind) {
    bind(FIELD(goRoot), FIELD(goLure), FIELD(txtLure), FIELD(txtMapLure), FIELD(lbLureName), FIELD(lbLureMap),
         FIELD(spLureGrade), FIELD(lbLureGrade), FIELD(lbLureCount), FIELD(goLureLevel), FIELD(lbLureLevel),
         FIELD(lbLureProgress), FIELD(spLureProgress), FIELD(pbLureProgress), FIELD(goLureUpgrade),
         FIELD(goBtnLureUpgrade), FIELD(BtnLureUpgrade), FIELD(lbLureUpgradeCoin));
    bind(FIELD(goEquipment), FIELD(txtEquipment), FIELD(txtEquipLure), FIELD(lbEquipLevel), FIELD(lbEquipMap),
         FIELD(lbEquipCount), FIELD(goGold), FIELD(txtGold), FIELD(lbGoldCount), FIELD(goCoin), FIELD(txtCoin),
         FIELD(lbCoinCount), FIELD(goBooster), FIELD(txtBooster), FIELD(lbBoosterName), FIELD(lbBoosterCount),
         FIELD(goLicense), FIELD(txtLicenseImage), FIELD(lbLicenseMapName), FIELD(lbLicenseCount));
}

// The handler is attached once here and reads m_ItemKey at the click, so it follows the card from
// item to item.
void UIPackItemSlot::OnWake() { BtnLureUpgrade->OnClick(this, &UIPackItemSlot::OnClickLureUpgrade); }

void UIPackItemSlot::Show(bool shown) { goRoot->SetActive(shown); }

void UIPackItemSlot::InitItem() {
    for (const auto& group : {goLure, goEquipment, goGold, goCoin, goBooster, goLicense}) group->SetActive(false);
}

void UIPackItemSlot::SetItemSlot(EItemType ItemType, int ItemKey, int ItemCnt, uint8_t EquipLevel, int EquipFishID) {
    m_ItemType = ItemType;
    m_ItemKey = ItemKey;
    m_ItemAmount = ItemCnt;
    // Hiding comes before drawing because SetItem only turns groups on; without it the previous
    // item's group would stay beside the new one.
    InitItem();
    SetItem(EquipLevel, EquipFishID);
}

// Uses the stored amount, so m_ItemAmount must be set before anything is drawn.
std::string UIPackItemSlot::CountText() const {
    return LocalizeFormat("Pack_Result_cnt", Utility::GetNumberChange(m_ItemAmount));
}

void UIPackItemSlot::SetItem(uint8_t equipLevel, int equipFishID) {
    // Raised before any picture is requested: requests of this draw carry the new number, and
    // those still under way from earlier draws no longer match.
    ++m_drawn;
    const DataManager& data = DataManager::Instance();
    switch (m_ItemType) {
        case EItemType::COIN:
        case EItemType::COIN_VARIATION:
            goCoin->SetActive(true);
            lbCoinCount->SetText(CountText());
            // Both coin types share one group and one label, and only the picture tells them
            // apart. Gold bars below work the same way.
            ShowPicture(txtCoin,
                        ResourceManager::LoadIcon(m_ItemType == EItemType::COIN ? "Icon_Coin1" : "Icon_Coin2"));
            break;
        case EItemType::GOLDBAR:
        case EItemType::GOLDBAR_VARIATION:
            goGold->SetActive(true);
            lbGoldCount->SetText(CountText());
            ShowPicture(txtGold,
                        ResourceManager::LoadIcon(m_ItemType == EItemType::GOLDBAR ? "Icon_Cash1" : "Icon_Cash2"));
            break;
        case EItemType::LURE: SetLure(); break;
        case EItemType::EQUIP: SetEquip(equipLevel, equipFishID); break;
        case EItemType::BOOSTER:
            goBooster->SetActive(true);
            // Without a table row the name and picture are left alone, while the count is still
            // written.
            if (const CRefBoosterItem* booster = data.GetBoosterInfo(m_ItemKey)) {
                lbBoosterName->SetText(Localize(booster->Name));
                ShowPicture(txtBooster, ResourceManager::LoadIcon(booster->AssetID));
            }
            lbBoosterCount->SetText(CountText());
            break;
        case EItemType::PREMIUM_LICENSE: {
            goLicense->SetActive(true);
            // For a licence the item key is a map id, narrowed to a byte for both the map and the
            // licence lookup.
            const auto map = static_cast<uint8_t>(m_ItemKey);
            if (const CRefMap* row = data.GetMapInfo(map)) lbLicenseMapName->SetText(Localize(row->Name));
            lbLicenseCount->SetText(CountText());
            // The licence has a picture of its own, which the map's is not.
            if (const CRefLicense* licence = CReferenceManager::Instance().FindRefLicense(map))
                LoadAsset(licence->AssetID, AssetEnum::LicenseIcon);
            break;
        }
        default: break;
    }
}

// Fills the lure group in two variants chosen by GetFishIconAsset: a picture of the fish itself,
// with level and progress, or a picture of a map, with neither.
void UIPackItemSlot::SetLure() {
    goLure->SetActive(true);
    lbLureCount->SetText(CountText());
    const CRefFish* fish = DataManager::Instance().GetFishInfo(m_ItemKey);
    // The group and count are already up at this point; everything below needs the fish's table
    // row.
    if (!fish) return;
    if (const CRefMap* map = DataManager::Instance().GetMapInfo(fish->MapID)) lbLureMap->SetText(Localize(map->Name));
    lbLureName->SetText(Localize(fish->Name));
    UIUtility::SetFishGradeColor(fish->Grade, spLureGrade);
    lbLureGrade->SetText(UIUtility::GetFishGradeName(static_cast<EGrade>(fish->Grade)));
    AssetEnum type = AssetEnum::None;
    std::string assetID;
    bool isFishPicture = false;
    UIUtility::GetFishIconAsset(fish, type, assetID, isFishPicture);
    // Exactly one of the two pictures is on, and OnLoadAsset later fills the one that matches the
    // asset type.
    txtLure->Object().SetActive(isFishPicture);
    txtMapLure->Object().SetActive(!isFishPicture);
    // Starts hidden because SetLureCardCount turns the button on only when the cards suffice, and
    // may return before touching it.
    ShowUpgrade(false);
    goLureLevel->SetActive(isFishPicture);
    // A map picture skips the lookup and leaves null, so neither branch below writes a level or a
    // progress.
    const EquipManager::Lure lure = isFishPicture ? EquipManager::Instance().GetLureInfo(m_ItemKey) : nullptr;
    if (lure) {
        SetLureCardCount(m_ItemKey, lure->Count, lure->Level);
        lbLureLevel->SetText(LocalizeFormat("Profile_Level", lure->Level));
    } else if (isFishPicture) {
        // The card turned before may have shown another lure's level and progress: a lure not owned has no level
        // and none of the cards that its first level asks.
        lbLureLevel->SetText("");
        lbLureProgress->SetText("");
        spLureProgress->SetSpriteName(UIUtility::GetFishGaugeBar(static_cast<EGrade>(fish->Grade)));
        pbLureProgress->SetValue(0);
        // Level 0 makes the lookup pick the row of level 1, so a lure not owned reads as 0 of the
        // cards which that row asks. The values set just above remain if there is no such row.
        SetLureCardCount(m_ItemKey, 0, 0);
    }
    LoadAsset(assetID, type);
}

// Draws a rod and, from a certain level, the fish that goes with it. Both pictures are requested
// within one draw, so they share a draw number and may arrive in either order.
void UIPackItemSlot::SetEquip(uint8_t equipLevel, int equipFishID) {
    goEquipment->SetActive(true);
    constexpr uint8_t kFishOnRodLevel = 3;
    const DataManager& data = DataManager::Instance();
    // A rod of level 2 gets null here whatever fish id came with it, which hides the fish picture.
    // A rod of level 3 shows the fish if the tables know its id.
    const CRefFish* fish = equipLevel >= kFishOnRodLevel ? data.GetFishInfo(equipFishID) : nullptr;
    txtEquipLure->Object().SetActive(fish != nullptr);
    if (fish) {
        lbEquipLevel->SetColor(UIUtility::GetGradeBackColor(static_cast<EGrade>(fish->Grade)));
        LoadAsset(fish->AssetID, AssetEnum::FishIcon);
    }
    // A rod's id is the low byte of an equipment key.
    const CRefEquip* rod = data.GetEquipInfo(static_cast<uint8_t>(m_ItemKey));
    if (!rod) return;
    if (const CRefMap* map = data.GetMapInfo(rod->MapID)) lbEquipMap->SetText(Localize(map->Name));
    lbEquipLevel->SetText(LocalizeFormat("Profile_Level", equipLevel));
    lbEquipCount->SetText(CountText());
    LoadAsset(rod->AssetID, AssetEnum::RodIcon);
}

// Compares the cards held with what the next level asks, and sets the bar, its text and the
// upgrade button to match. Called when the card is drawn and again after an upgrade.
void UIPackItemSlot::SetLureCardCount(int FishID, int CardCount, int CardLevel) {
    const DataManager& data = DataManager::Instance();
    const CRefFish* fish = data.GetFishInfo(FishID);
    const RowList<CRefLureLevel>* rows = fish ? data.GetLureLevelListInfo(fish->LevelUpGroupID) : nullptr;
    if (!rows || rows->empty()) return;
    for (const auto& row : *rows) {
        // Each row holds the cost of reaching its own level, so a lure at level 4 is measured
        // against the row of level 5.
        if (row->Level != CardLevel + 1) continue;
        const int need = row->UpgradeCardAmount;
        lbLureProgress->SetText(fmt::format("{}/{}", CardCount, need));
        const bool canUpgrade = CardCount >= need;
        ShowUpgrade(canUpgrade);
        if (canUpgrade) {
            // The price comes from the owned lure's record and not from CardLevel; the callers
            // pass that same record's level, which keeps price and progress in step.
            lbLureUpgradeCoin->SetText(
                Utility::GetNumberChange(EquipManager::Instance().GetMyLureUpgradeCoinAmount(FishID)));
            spLureProgress->SetSpriteName(kUpgradeGauge);
        } else {
            spLureProgress->SetSpriteName(UIUtility::GetFishGaugeBar(static_cast<EGrade>(fish->Grade)));
        }
        // 5 cards of 20 fill a quarter of the bar, and 30 of 20 are held at a full bar. A level
        // that asks no cards counts as full, which also avoids dividing by zero.
        pbLureProgress->SetValue(need > 0 ? std::min(1.0f, static_cast<float>(CardCount) / need) : 1.0f);
        break;
    }
    // A lure at its top level has nothing to upgrade to: its bar stands full and says so, rather than empty or with the
    // count of the card that the slot showed before.
    if (rows->back()->Level == CardLevel) {
        // At the top level the loop has found no higher row and written nothing. The test above
        // takes the last row as the highest level, so the rows must come in rising order.
        ShowUpgrade(false);
        lbLureProgress->SetText(Localize(kTopLevel));
        spLureProgress->SetSpriteName(UIUtility::GetFishGaugeBar(static_cast<EGrade>(fish->Grade)));
        pbLureProgress->SetValue(1);
    }
}

// Switches the button and the objects around it together, so that none of them is left on alone.
void UIPackItemSlot::ShowUpgrade(bool shown) {
    BtnLureUpgrade->SetActive(shown);
    goBtnLureUpgrade->SetActive(shown);
    goLureUpgrade->SetActive(shown);
}

void UIPackItemSlot::ShowPicture(Ref<TextureWidget> target, std::shared_ptr<Texture> texture) {
    // With no texture the widget keeps its state and its earlier picture.
    if (!texture) return;
    target->Object().SetActive(true);
    target->SetTexture(std::move(texture));
}

void UIPackItemSlot::LoadAsset(const std::string& assetID, AssetEnum type) {
    if (assetID.empty()) return;
    // Captured by value, so the callback keeps the number of the draw that asked even after
    // m_drawn has moved on.
    const int request = m_drawn;
    ResourceManager::AssetBundleLoad(
        assetID, type, {this, [this, request](const LoadedAsset& loaded) { OnLoadAsset(loaded, request); }});
}

void UIPackItemSlot::OnLoadAsset(const LoadedAsset& loaded, int request) {
    // The card may show another item by the time this picture arrives.
    if (request != m_drawn) return;
    std::shared_ptr<Texture> texture = loaded.AsTexture();
    if (!texture) return;
    switch (loaded.type) {
        case AssetEnum::FishIcon:
            // A fish picture can belong to a lure or to the fish on a rod. Both widgets take it,
            // since only the group of the current item is on.
            txtLure->SetTexture(texture);
            txtEquipLure->SetTexture(texture);
            break;
        case AssetEnum::RodIcon: txtEquipment->SetTexture(texture); break;
        case AssetEnum::MapIcon: txtMapLure->SetTexture(texture); break;
        case AssetEnum::LicenseIcon: txtLicenseImage->SetTexture(texture); break;
        default: break;
    }
}

void UIPackItemSlot::OnClickLureUpgrade(SceneObject&) {
    const Ref<PanelPopupLureUpgrade> popup = PanelRegistry::Instance().Get<PanelPopupLureUpgrade>();
    // The popup gets the callback together with the fish id before it is played, so that an
    // upgrade made there reaches this card.
    popup->SetInfo(m_ItemKey, {this, &UIPackItemSlot::OnLureUpgraded});
    UIPopupPanelManager::PlayPopup(popup);
}

void UIPackItemSlot::OnLureUpgraded(int fishID) {
    // Read again from EquipManager, so the card shows the count and level held there now and not
    // those from when it was drawn.
    const EquipManager::Lure lure = EquipManager::Instance().GetLureInfo(fishID);
    if (!lure) return;
    SetLureCardCount(fishID, lure->Count, lure->Level);
    lbLureLevel->SetText(LocalizeFormat("Profile_Level", lure->Level));
}
