/*
 * Draws one cell from a fish row and the player's record of that lure, and passes taps on to
 * whoever filled it. `SetFishInfo` does the main work: it stores the row and the callback, starts
 * the icon load and picks the lock, level and ready marks, and `Refresh` runs it again with the
 * stored values. The in-use flag it sets later decides which frame `SetSelect` shows, so a cell
 * has to be filled before it is selected.
 */
#include "tackle/screens/UILureFishProperty.h"

#include "assets/ResourceManager.h"
#include "core/effects/ScaleObjectFromDistance.h"
#include "core/localisation/Localization.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/Sprite.h"
#include "engine/ui/widgets/TextureWidget.h"
#include "refdata/DataManager.h"
#include "tackle/EquipManager.h"
#include "views/UIUtilityTables.h"

namespace {
constexpr float kFadedAlpha = 0.1f;
constexpr float kSelectedOutline = 2;
}  // namespace

void UILureFishProperty::Bind(Binder& bind) {
    bind(FIELD(m_FishName), FIELD(m_LabelLevel), FIELD(m_Grade), FIELD(m_FishIcon), FIELD(m_IconGroup),
         FIELD(m_LockIcon), FIELD(m_UpgradeIcon), FIELD(m_SelectObj), FIELD(m_UseSelectObj), FIELD(m_UseBadgeObj),
         FIELD(m_BackBtn));
    bind.Field("m_ScaleObj", m_ScaleObj);
}

void UILureFishProperty::OnWake() { m_BackBtn->OnClick(this, &UILureFishProperty::OnClickFunction); }

int UILureFishProperty::FishID() const { return m_info ? m_info->FishID : -1; }

// The action is passed by value, so `SetFishInfo` moves from a copy and the stored callback
// survives.
void UILureFishProperty::Refresh() { SetFishInfo(m_info, m_OnCliCkAction); }

void UILureFishProperty::SetFishInfo(const CRefFish* info, ClickAction action) {
    // These two lines undo `OnLevelUpAni` and stand before the null check, so a cell without a
    // fish recovers as well.
    m_Grade->SetAlpha(1);
    m_ScaleObj->SetEnabled(true);
    m_OnCliCkAction = std::move(action);
    m_info = info;
    if (!info) return;
    m_FishName->SetText(Localize(info->Name));
    LoadIcon(*info);
    const EquipManager::Lure lure = EquipManager::Instance().GetLureInfo(info->FishID);
    m_IsUse = lure && lure->IsUsing;
    m_UseBadgeObj->SetActive(m_IsUse);
    UIUtility::SetLureGrade(info->Grade, m_Grade);
    if (!lure) {
        m_LabelLevel->SetActive(false);
        m_IconGroup->SetActive(true);
        m_LockIcon->SetActive(true);
        m_UpgradeIcon->SetActive(false);
        return;
    }
    m_LabelLevel->SetActive(true);
    m_LabelLevel->SetText(LocalizeFormat("Profile_Level", lure->Level));
    m_LockIcon->SetActive(false);
    ShowMarks(lure->Level, lure->Count);
}

void UILureFishProperty::LoadIcon(const CRefFish& fish) {
    // Hides the previous fish's picture while the load runs; it stays hidden if what arrives is
    // not a texture.
    m_FishIcon->SetActive(false);
    AssetEnum type = AssetEnum::None;
    std::string assetID;
    bool showsLevel = false;
    if (UIUtility::GetFishIconAsset(&fish, type, assetID, showsLevel)) {
        ResourceManager::AssetBundleLoad(assetID, type, {this, &UILureFishProperty::OnLoadIcon});
    }
}

void UILureFishProperty::OnLoadIcon(const LoadedAsset& loaded) {
    if (auto texture = loaded.AsTexture()) {
        m_FishIcon->SetTexture(std::move(texture));
        m_FishIcon->SetActive(true);
    }
}

void UILureFishProperty::ShowMarks(int level, int cards) {
    const auto* rows = DataManager::Instance().GetLureLevelListInfo(m_info->LevelUpGroupID);
    if (!rows) return;
    // With 10 rows, level 10 is the top and drops both marks. Level 9 looks up row 10, and if that
    // row asks for 5 cards, 5 are enough and 4 are not.
    if (level >= static_cast<int>(rows->size())) {
        m_IconGroup->SetActive(false);
        m_UpgradeIcon->SetActive(false);
        return;
    }
    const CRefLureLevel* next = FindRow(rows, &CRefLureLevel::Level, level + 1);
    if (!next) return;
    const bool isReady = cards >= next->UpgradeCardAmount;
    m_IconGroup->SetActive(isReady);
    m_UpgradeIcon->SetActive(isReady);
}

void UILureFishProperty::SetSelect(bool isActive) {
    m_UseSelectObj->SetActive(isActive && m_IsUse);
    m_SelectObj->SetActive(isActive && !m_IsUse);
    m_FishName->Outline = isActive ? kSelectedOutline : 0;
}

void UILureFishProperty::OnLevelUpAni() {
    m_Grade->SetAlpha(kFadedAlpha);
    m_ScaleObj->SetEnabled(false);
}

void UILureFishProperty::OnClickFunction(SceneObject& go) {
    // Hands over the cell's own object, not the button's, because the list centres on the object
    // it receives.
    if (&go == m_BackBtn.Get()) m_OnCliCkAction(Object(), m_info);
}
