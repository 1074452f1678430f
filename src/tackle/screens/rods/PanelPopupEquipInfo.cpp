/*
 * Fills the popup from the rod in `EquippopupSelect` each time it comes in, and changes nothing on
 * that rod. Name, grade, level, backs, picture and stats need the rod's reference row, while the
 * add-on rows are filled from the rod alone. The picture is set apart from the rest, in the
 * callback handed to the asset load.
 */
#include "tackle/screens/rods/PanelPopupEquipInfo.h"

#include <array>

#include <fmt/format.h>

#include "assets/ResourceManager.h"
#include "core/localisation/Localization.h"
#include "core/util/UIUtility.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/TextureWidget.h"
#include "refdata/tables/CReferenceManager.h"
#include "tackle/EquipManager.h"
#include "tackle/screens/rods/RodAddOnRows.h"
#include "tackle/screens/rods/RodStatPanel.h"

namespace {

// Two colours of one grade, as hex numbers, for `m_EquipBack` and `m_EquipBack2`.
struct GradeBacks {
    int back, back2;
};
/// By grade, from normal to legendary.
constexpr std::array<GradeBacks, 5> kBacks{GradeBacks{0x7F7D7D, 0xA09E98}, GradeBacks{0x179039, 0x60BE4F},
                                           GradeBacks{0x1683AB, 0x2EC0D9}, GradeBacks{0xAB40CB, 0xE962E6},
                                           GradeBacks{0xC86139, 0xDF6139}};

}  // namespace

void PanelPopupEquipInfo::Bind(Binder& bind) {
    UIPopupPanel::Bind(bind);
    bind(FIELD(m_CloseBtn), FIELD(m_EquipName), FIELD(m_EquipGrade), FIELD(m_EquipIcon), FIELD(m_EquipBack),
         FIELD(m_EquipBack2), FIELD(m_Stats), FIELD(m_AddOns));
}

void PanelPopupEquipInfo::OnWake() { m_CloseBtn->OnClick(this, &PanelPopupEquipInfo::OnClickFunction); }

void PanelPopupEquipInfo::OnIn(bool) {
    // With no rod selected nothing is drawn, and the widgets keep what they held.
    if (const EquipManager::Rod& rod = EquipManager::Instance().EquippopupSelect) SetAddOnList(*rod);
}

void PanelPopupEquipInfo::SetAddOnList(const CPlayerEquipInfo& rod) {
    if (const CRefEquip* row = CReferenceManager::Instance().FindRefEquip(rod.RefID)) {
        m_EquipName->SetText(Localize(row->Name));
        m_EquipGrade->SetText(fmt::format("({})", UIUtility::GetFishGradeName(rod.Grade)));
        m_Stats->ShowLevel(rod);
        m_Stats->TintLevelBack(UIUtility::GetGradeBackColor(rod.Grade));
        const int grade = static_cast<int>(rod.Grade);
        // Grades count from 1 and the array from 0, so grade 3 takes `kBacks[2]`, 0x1683AB and
        // 0x2EC0D9. A grade outside 1 to 5 leaves both backs as they were instead of reading past
        // the array.
        if (grade >= 1 && grade <= static_cast<int>(kBacks.size())) {
            m_EquipBack->SetColor(Color::FromHex(kBacks[grade - 1].back));
            m_EquipBack2->SetColor(Color::FromHex(kBacks[grade - 1].back2));
        }
        // The rod's picture too, as the rod popup shows it.
        if (!row->AssetID.empty()) {
            ResourceManager::AssetBundleLoad(row->AssetID, AssetEnum::RodIcon,
                                             {this, &PanelPopupEquipInfo::OnLoadAssetBundle});
        }
        m_Stats->ShowStats(rod, RodLook::LevelsOf(rod), false);
    }
    // Outside the row check, so a rod whose `RefID` finds no row still lists its add-ons.
    m_AddOns->Fill(rod, RodAddOnRows::Ending::LockedRow);
}

void PanelPopupEquipInfo::OnLoadAssetBundle(const LoadedAsset& loaded) { m_EquipIcon->SetTexture(loaded.AsTexture()); }
