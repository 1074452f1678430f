/*
 * Opens the information popup that fits an item. OpenItemInfoPopup picks a panel type and a data
 * row by item type, and Open fills the panel before playing it. PackOfVariation turns a variation
 * group into a concrete pack, for the popup here and for UIRewardItem's picture.
 */
#include "views/items/ItemInfo.h"

#include "core/popups/PanelRegistry.h"
#include "core/popups/UIPopupPanelManager.h"
#include "protocol/AccountManager.h"
#include "refdata/DataManager.h"
#include "views/items/ItemInfoPanels.h"

namespace {

/// Hands the row to the screen and shows it; nothing without a row or a screen.
template <class Panel, class Row, class... Extra>
void Open(const Row* row, void (Panel::*fill)(const Row&, Extra...), Extra... extra) {
    // Callers name only the panel; the row and extra types are deduced from both the method
    // pointer and the arguments, so an extra argument must match the method's parameter type
    // exactly.
    const Ref<Panel> panel = PanelRegistry::Instance().Get<Panel>();
    if (!row || !panel) return;
    ((*panel).*fill)(*row, extra...);
    UIPopupPanelManager::PlayPopup(panel);
}

}  // namespace

namespace ItemInfo {

void OpenItemInfoPopup(EItemType itemType, int ItemKey, int itemAmout) {
    if (ItemKey <= 0) return;
    const DataManager& data = DataManager::Instance();
    switch (itemType) {
        case EItemType::LURE:
            Open<LureInfoPanel>(data.GetFishInfo(ItemKey), &LureInfoPanel::SetLureID, itemAmout);
            break;
        case EItemType::BOOSTER:
            Open<BoosterInfoPanel>(data.GetBoosterInfo(ItemKey), &BoosterInfoPanel::SetBoosterinfo, itemAmout);
            break;
        case EItemType::PACK: Open<PackInfoPanel>(data.GetPack(ItemKey), &PackInfoPanel::SetPackInfo); break;
        case EItemType::PACK_VARIATION:
            Open<PackInfoPanel>(data.GetPack(PackOfVariation(ItemKey)), &PackInfoPanel::SetPackInfo);
            break;
        case EItemType::PREMIUM_LICENSE:
            // The key is the map's ID and no row is looked up, so Open, which needs one, can't
            // serve here.
            if (const auto panel = PanelRegistry::Instance().Get<LicenseBenefitPanel>()) {
                panel->SetMapID(ItemKey);
                UIPopupPanelManager::PlayPopup(panel);
            }
            break;
        case EItemType::TUTORIAL_PACK:
            Open<PackInfoPanel>(data.GetTutorialPack(ItemKey), &PackInfoPanel::SetTutorialPack);
            break;
        default: break;
    }
}

int PackOfVariation(int groupID) {
    const auto* rows = CReferenceManager::Instance().FindRefPackVariationGroup(groupID);
    const auto mapID = static_cast<uint8_t>(AccountManager::Instance().MaxUnLockMap());
    // Only a row for exactly the highest unlocked map counts: with rows for maps 1 and 3 and a
    // highest map of 2, the result is 0.
    const CRefPackVariationGroup* row = FindRow(rows, &CRefPackVariationGroup::MapID, mapID);
    return row ? row->PackID : 0;
}

}  // namespace ItemInfo
