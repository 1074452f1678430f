/*
 * Shows one lure in a popup cell and reports taps with the cell's index and the ID of the rod
 * linked to the lure. SetFishInfo stores the table row and the link, requests the picture and
 * resets highlight and mark. SetSelect then works from the stored row, and OnLoadIcon compares it
 * with the fish that the picture was requested for.
 */
#include "tackle/screens/rods/UIEquipPopupLureProperty.h"

#include <array>

#include "assets/ResourceManager.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/Sprite.h"
#include "engine/ui/widgets/TextureWidget.h"
#include "refdata/tables/FishRows.h"
#include "tackle/EquipManager.h"
#include "views/UIUtilityTables.h"

namespace {

// Both colours are written as 0xRRGGBB. Grade 3 reads index 2, which gives 0x5996DB for the back
// and 0x7CC4E6 for the gradation.
struct GradeBacks {
    int back, gradation;
};
/// By grade, from normal to legendary.
constexpr std::array<GradeBacks, 5> kBacks{GradeBacks{0x848383, 0xA39A93}, GradeBacks{0x61AB50, 0x7FD24F},
                                           GradeBacks{0x5996DB, 0x7CC4E6}, GradeBacks{0x9D3EF2, 0xC460F7},
                                           GradeBacks{0xCD3623, 0xE79C5A}};

}  // namespace

void UIEquipPopupLureProperty::Bind(Binder& bind) {
    bind(FIELD(m_FishName), FIELD(m_FishIcon), FIELD(m_GradeBack), FIELD(m_GradeGradationBack), FIELD(m_SelectObj),
         FIELD(m_SelectEquipObj), FIELD(m_EquipObj));
}

void UIEquipPopupLureProperty::OnWake() { Object().OnClick(this, &UIEquipPopupLureProperty::OnClickFunction); }

void UIEquipPopupLureProperty::SetFishInfo(const CRefFish* info, int index, ClickAction action) {
    if (!info) return;
    m_info = info;
    m_MyIndex = index;
    const EquipManager::Lure lure = EquipManager::Instance().GetLureInfo(info->FishID);
    // The link is read once here; a tap reports this stored ID, so a rod changed later shows up
    // only after the cell is set again.
    m_LinkEquipID = lure ? lure->LinkedEquipID : 0;
    m_OnCliCkAction = std::move(action);
    m_FishName->SetTerm(info->Name);
    AssetEnum kind = AssetEnum::None;
    std::string asset;
    bool hasLevel = true;
    // The old picture goes before the new one is requested, so the cell does not show another fish
    // while loading.
    m_FishIcon->SetTexture(nullptr);
    if (UIUtility::GetFishIconAsset(info, kind, asset, hasLevel) && !asset.empty()) {
        const int fishID = info->FishID;
        // The ID is captured by value, so OnLoadIcon can drop a picture that arrives after the
        // cell has moved on to another fish.
        ResourceManager::AssetBundleLoad(
            asset, kind, {this, [this, fishID](const LoadedAsset& loaded) { OnLoadIcon(loaded, fishID); }});
    }
    SetSelect(false);
    m_EquipObj->SetActive(false);
    const int grade = info->Grade;
    // Grades run from 1 to 5 and index the table from 0; others leave the backs as they are.
    if (grade < 1 || grade > static_cast<int>(kBacks.size())) return;
    m_GradeBack->SetColor(Color::FromHex(kBacks[grade - 1].back));
    m_GradeGradationBack->SetColor(Color::FromHex(kBacks[grade - 1].gradation));
}

void UIEquipPopupLureProperty::OnLoadIcon(const LoadedAsset& loaded, int fishID) {
    if (m_info && m_info->FishID == fishID) {
        if (std::shared_ptr<Texture> texture = loaded.AsTexture()) m_FishIcon->SetTexture(std::move(texture));
    }
}

void UIEquipPopupLureProperty::SetSelect(bool active) {
    if (!m_info) return;
    const bool inUse = EquipManager::Instance().MyLureInfo()->ID == m_info->FishID;
    // At most one of the two highlights is on, and clearing the selection turns both off.
    m_SelectEquipObj->SetActive(active && inUse);
    m_SelectObj->SetActive(active && !inUse);
}

void UIEquipPopupLureProperty::OnClickFunction(SceneObject& go) {
    if (&go == &Object()) m_OnCliCkAction(m_MyIndex, m_LinkEquipID);
}
