/*
 * Shows one rod in a list cell and reports taps on it together with its index. SetEquip stores the
 * rod, requests its icon, which arrives later in OnLoadAssetBundle, and puts the cell in its plain
 * look. SetEquipActive then switches the highlight, working from the stored rod.
 */
#include "tackle/screens/rods/UIEquipListProperty.h"

#include "assets/ResourceManager.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/Sprite.h"
#include "engine/ui/widgets/TextureWidget.h"
#include "refdata/tables/CReferenceManager.h"
#include "tackle/screens/rods/RodCell.h"

void UIEquipListProperty::Bind(Binder& bind) {
    bind(FIELD(m_IconTexture), FIELD(m_LabelLv), FIELD(m_LevelBack), FIELD(m_SelectObj), FIELD(m_NoneObj),
         FIELD(m_CheckLineYellow), FIELD(m_CheckLineBlack), FIELD(m_EquipUseObj), FIELD(m_EquipSelectUseObj));
}

void UIEquipListProperty::OnWake() { Object().OnClick(this, &UIEquipListProperty::OnClickFunction); }

void UIEquipListProperty::SetEquip(const EquipManager::Rod& rod, int index, ClickAction action) {
    if (!rod) return;
    m_Equipinfo = rod;
    const CRefEquip* row = CReferenceManager::Instance().FindRefEquip(rod->RefID);
    if (row && !row->AssetID.empty()) {
        ResourceManager::AssetBundleLoad(row->AssetID, AssetEnum::RodIcon,
                                         {this, &UIEquipListProperty::OnLoadAssetBundle});
    }
    m_Myindex = index;
    // This reads m_Equipinfo and returns early without it, so the rod is stored first.
    SetEquipActive(false);
    m_CheckLineYellow->SetActive(IsMyRod());
    RodCell::ShowLevel(m_LabelLv, m_LevelBack, *rod);
    m_ClickAction = std::move(action);
}

void UIEquipListProperty::SetEquipActive(bool active) {
    if (!m_Equipinfo) return;
    m_SelectObj->SetActive(active);
    m_NoneObj->SetActive(!active);
    // The black line marks a highlighted rod other than the one on the lure in use, which already
    // has the yellow line.
    m_CheckLineBlack->SetActive(active && !IsMyRod());
    RodCell::ShowCarried(m_EquipUseObj, m_EquipSelectUseObj, *m_Equipinfo, active);
}

bool UIEquipListProperty::IsMyRod() const {
    return m_Equipinfo && EquipManager::Instance().MyLureInfo()->LinkedEquipID == m_Equipinfo->ID;
}

void UIEquipListProperty::OnClickFunction(SceneObject& go) {
    // Taps count only on the cell's own object and once a rod is set; until then m_ClickAction is
    // not called.
    if (&go == &Object() && m_Equipinfo) m_ClickAction(m_Equipinfo, m_Myindex);
}

void UIEquipListProperty::OnLoadAssetBundle(const LoadedAsset& loaded) {
    m_IconTexture->SetTexture(loaded.AsTexture());
}
