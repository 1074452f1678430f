/*
 * Fills the popup with the player's current record of the selected rod. Opening draws it once and
 * then listens for language changes, each of which looks the rod up again and redraws it; closing
 * stops the listening. The stat panel draws the level and bars, the add-on rows draw the list, and
 * the icon comes through a load callback.
 */
#include "tackle/screens/rods/PanelPopupEquipLevelUpResult.h"

#include "assets/ResourceManager.h"
#include "core/localisation/Localization.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/TextureWidget.h"
#include "refdata/tables/CReferenceManager.h"
#include "tackle/EquipManager.h"
#include "tackle/screens/rods/RodAddOnRows.h"
#include "tackle/screens/rods/RodStatPanel.h"

void PanelPopupEquipLevelUpResult::Bind(Binder& bind) {
    UIPopupPanel::Bind(bind);
    bind(FIELD(m_IconTexture), FIELD(m_CloseBtn), FIELD(m_EquipLevelResult), FIELD(m_Stats), FIELD(m_AddOns));
}

void PanelPopupEquipLevelUpResult::OnWake() {
    m_CloseBtn->OnClick(this, &PanelPopupEquipLevelUpResult::OnClickFunction);
}

void PanelPopupEquipLevelUpResult::OnIn(bool) {
    const EquipManager& equip = EquipManager::Instance();
    // With no rod selected the popup closes at once, before any language listener is added.
    if (!equip.EquippopupSelect) return OutNow();
    // The record that the latest news brought, not the one the rod popup selected before the level-up.
    if (const EquipManager::Rod rod = equip.GetEquipInfo(equip.EquippopupSelect->ID)) SetAddOnList(*rod);
    Localization::Instance().Changed.Add(this, &PanelPopupEquipLevelUpResult::Refill);
}

void PanelPopupEquipLevelUpResult::OnOut() {
    Localization::Instance().Changed.Remove(this, &PanelPopupEquipLevelUpResult::Refill);
}

void PanelPopupEquipLevelUpResult::Refill() {
    const EquipManager& equip = EquipManager::Instance();
    if (!equip.EquippopupSelect) return;
    if (const EquipManager::Rod rod = equip.GetEquipInfo(equip.EquippopupSelect->ID)) SetAddOnList(*rod);
}

void PanelPopupEquipLevelUpResult::SetAddOnList(const CPlayerEquipInfo& equipInfo) {
    if (const CRefEquip* row = CReferenceManager::Instance().FindRefEquip(equipInfo.RefID)) {
        if (!row->AssetID.empty()) {
            // The icon is set in OnLoadAssetBundle, so nothing below may rely on it being there.
            ResourceManager::AssetBundleLoad(row->AssetID, AssetEnum::RodIcon,
                                             {this, &PanelPopupEquipLevelUpResult::OnLoadAssetBundle});
        }
        m_Stats->ShowLevel(equipInfo);
        m_EquipLevelResult->SetText(LocalizeFormat("Equip_Levelup_Result", equipInfo.Level));
        // ShowResult does not draw the level and may draw nothing when a level row is missing,
        // which is why ShowLevel and the result text come separately.
        m_Stats->ShowResult(equipInfo, RodLook::LevelsOf(equipInfo));
    }
    // The add-ons need no reference row of the rod, so they are filled even when the lookup above
    // finds none.
    m_AddOns->Fill(equipInfo, RodAddOnRows::Ending::LockOnLast);
}

void PanelPopupEquipLevelUpResult::OnClickFunction(SceneObject&) { OutNow(); }

void PanelPopupEquipLevelUpResult::OnLoadAssetBundle(const LoadedAsset& loaded) {
    m_IconTexture->SetTexture(loaded.AsTexture());
}
