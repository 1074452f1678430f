/*
 * Shows one material rod with its add-on lines and passes taps on to the callback given to
 * SetEquip. OnWake prepares the line pool, SetEquip fills the cell and ends unpicked, and
 * SetEquipActive switches the look of the cell and its lines. The icon arrives separately through
 * OnLoadAssetBundle.
 */
#include "tackle/screens/rods/UIEquipMaterialProperty.h"

#include <fmt/format.h>

#include "assets/ResourceManager.h"
#include "core/localisation/Localization.h"
#include "core/util/UIUtility.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/TextureWidget.h"
#include "refdata/tables/CReferenceManager.h"
#include "tackle/screens/rods/RodCell.h"

namespace {
// The number is padded to three digits and starts at 0 here, so the first two lines are named
// 000_Contents and 001_Contents.
constexpr const char* kLineName = "{0:03}_Contents";
}  // namespace

void UIEquipMaterialProperty::Bind(Binder& bind) {
    bind(FIELD(m_IconTexture), FIELD(m_AddOnTable), FIELD(m_AddOnContents), FIELD(m_LabelLv), FIELD(m_LabelName),
         FIELD(m_LevelBack), FIELD(m_SelectObj), FIELD(m_NoneObj), FIELD(m_EquipUseObj), FIELD(m_EquipSelectUseObj),
         FIELD(m_BtnBack));
}

void UIEquipMaterialProperty::OnWake() {
    m_BtnBack->OnClick(this, &UIEquipMaterialProperty::OnClickFunction);
    // Until the template and grid are set, Fill returns without making any line, so this has to
    // run before SetEquip.
    m_EquipAddOnList.SetTemplate(m_AddOnContents, m_AddOnTable);
}

void UIEquipMaterialProperty::SetEquip(const EquipManager::Rod& rod, int index, ClickAction action) {
    if (!rod) return;
    m_Equipinfo = rod;
    const CRefEquip* row = CReferenceManager::Instance().FindRefEquip(rod->RefID);
    // The rod's name and grade head its add-ons, so that a row without any still says what it spends.
    if (row) m_LabelName->SetText(fmt::format("{} ({})", Localize(row->Name), UIUtility::GetFishGradeName(rod->Grade)));
    if (row && !row->AssetID.empty()) {
        ResourceManager::AssetBundleLoad(row->AssetID, AssetEnum::RodIcon,
                                         {this, &UIEquipMaterialProperty::OnLoadAssetBundle});
    }
    m_Myindex = index;
    m_ClickAction = std::move(action);
    RodCell::ShowLevel(m_LabelLv, m_LevelBack, *rod);
    // The lines are filled before the look is reset, because OnSelect colours them with the grade
    // that SetAddOn stores.
    SetAddOnList(*rod);
    SetEquipActive(false);
}

void UIEquipMaterialProperty::SetEquipActive(bool isActive) {
    if (!m_Equipinfo) return;
    m_SelectObj->SetActive(isActive);
    m_NoneObj->SetActive(!isActive);
    RodCell::ShowCarried(m_EquipUseObj, m_EquipSelectUseObj, *m_Equipinfo, isActive);
    // The pool also returns lines hidden beyond the current add-on count; colouring those shows
    // nothing.
    for (const Ref<UIEquipLevelUpAddOnProperty>& line : m_EquipAddOnList.Cells()) line->OnSelect(isActive);
}

void UIEquipMaterialProperty::SetAddOnList(const CPlayerEquipInfo& rod) {
    const size_t count = rod.AddOnInfos.size();
    m_EquipAddOnList.Fill(count, kLineName, 0, [&](UIEquipLevelUpAddOnProperty& line, size_t i) {
        line.SetAddOn(rod.AddOnInfos[i].get(), rod);
        // With three add-ons, index 2 loses its separators. The call follows SetAddOn, which would
        // turn them on again. A rod without add-ons never gets here, and the pool just hides its
        // old lines.
        if (i + 1 == count) line.HideLines();
    });
}

void UIEquipMaterialProperty::OnClickFunction(SceneObject&) {
    if (m_Equipinfo) m_ClickAction(m_Equipinfo, m_Myindex);
}

void UIEquipMaterialProperty::OnLoadAssetBundle(const LoadedAsset& loaded) {
    m_IconTexture->SetTexture(loaded.AsTexture());
}
