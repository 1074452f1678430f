/*
 * Lets the player gather rod ids in `m_UpgradeSelectItem` until there are `m_CardAmoutCount` of
 * them, then sends them with the selected rod's id as a level-up request. `OnIn` sets the count
 * and empties the picks before `Fill` draws, and `Fill` runs again on a language change without
 * losing them. Clicks and the recommendation both change the picks, then call `SetUpgradeBtn` to
 * bring the buttons in line. The popup closes itself when the level-up news arrives, not when the
 * request goes out.
 */
#include "tackle/screens/rods/PanelPopupEquipLevelUp.h"

#include <algorithm>

#include "assets/ResourceManager.h"
#include "core/localisation/Localization.h"
#include "core/popups/NoticePanel.h"
#include "core/popups/PanelRegistry.h"
#include "core/popups/UIPopupPanelManager.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/TextureWidget.h"
#include "protocol/news/TackleNews.h"
#include "protocol/requests/TackleRequests.h"
#include "refdata/DataManager.h"
#include "refdata/tables/CReferenceManager.h"
#include "tackle/screens/rods/RodAddOnRows.h"
#include "tackle/screens/rods/RodStatPanel.h"

namespace {

constexpr const char* kRowName = "{0:03}_Contents";
constexpr uint8_t kDamageAddOn = 1, kSpeedAddOn = 2, kCoinAddOn = 4;

EquipManager& Equip() { return EquipManager::Instance(); }

/// The value of the rod's first add-on of that kind, or `missing`.
int AddOnValue(const CPlayerEquipInfo& rod, uint8_t kind, int missing) {
    // The first match wins, so a second add-on of the same kind doesn't count.
    for (const auto& addOn : rod.AddOnInfos) {
        if (addOn->ID == kind) return addOn->Value;
    }
    return missing;
}

// Compares coin, then speed, then damage, and goes on to the next kind only on a tie. With coin 5
// on both, a rod without speed counts as speed 5 and comes before one with speed 8.
bool ByAddOns(const CPlayerEquipInfo& a, const CPlayerEquipInfo& b) {
    // A rod that lacks a later kind counts with the value that both share in the kind before it.
    const int coinA = AddOnValue(a, kCoinAddOn, 0), coinB = AddOnValue(b, kCoinAddOn, 0);
    if (coinA != coinB) return coinA < coinB;
    // `coinA` can stand in for both rods because the coins are equal once this line is reached;
    // `speedA` does the same for damage below.
    const int speedA = AddOnValue(a, kSpeedAddOn, coinA), speedB = AddOnValue(b, kSpeedAddOn, coinA);
    if (speedA != speedB) return speedA < speedB;
    return AddOnValue(a, kDamageAddOn, speedA) < AddOnValue(b, kDamageAddOn, speedA);
}

bool Contains(const std::vector<int64_t>& ids, int64_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

void PanelPopupEquipLevelUp::Bind(Binder& bind) {
    UIPopupPanel::Bind(bind);
    bind(FIELD(m_IconTexture), FIELD(m_Stats), FIELD(m_AddOns), FIELD(m_CloseBtn), FIELD(m_RecommendBtn),
         FIELD(m_UpgradeBtn), FIELD(m_UpgradeBtnBack), FIELD(m_LevelUPAmount), FIELD(m_EquipUpgradeInfo),
         FIELD(m_EquipScroll), FIELD(m_EquipTable), FIELD(m_EquipContents));
}

void PanelPopupEquipLevelUp::OnWake() {
    for (const Ref<SceneObject>& button : {m_CloseBtn, m_RecommendBtn, m_UpgradeBtn}) {
        button->OnClick(this, &PanelPopupEquipLevelUp::OnClickFunction);
    }
    m_EquipList.SetTemplate(m_EquipContents, m_EquipTable);
}

bool PanelPopupEquipLevelUp::MaterialOrder(const CPlayerEquipInfo& a, const CPlayerEquipInfo& b) {
    if (a.Grade != b.Grade) return a.Grade < b.Grade;
    return ByAddOns(a, b);
}

// As grade doesn't count here, a rod of a higher grade with lesser add-ons can come before one of
// a lower grade.
bool PanelPopupEquipLevelUp::RecommendOrder(const CPlayerEquipInfo& a, const CPlayerEquipInfo& b) {
    return ByAddOns(a, b);
}

void PanelPopupEquipLevelUp::OnIn(bool) {
    // Reset first, so that a rod without a row or without a next level leaves the count at 0 and
    // not at that of the rod shown before.
    m_CardAmoutCount = 0;
    const EquipManager::Rod rod = Equip().EquippopupSelect;
    // Leaves before the handlers below are added.
    if (!rod) return OutNow();
    const CRefEquip* row = CReferenceManager::Instance().FindRefEquip(rod->RefID);
    if (row && !row->AssetID.empty()) {
        ResourceManager::AssetBundleLoad(row->AssetID, AssetEnum::RodIcon,
                                         {this, &PanelPopupEquipLevelUp::OnLoadAssetBundle});
    }
    if (const CRefEquipLevelUpGroup* next = row ? RodLook::LevelsOf(*rod).next : nullptr) {
        m_CardAmoutCount = next->NeedSameEquipAmount;
    }
    // Must come before `Fill`, which marks every listed rod whose id is still among the picks.
    m_UpgradeSelectItem.clear();
    Fill();
    TackleNews::Instance().EquipLevelUpDelegateEvent.Add(this, &PanelPopupEquipLevelUp::OnEquipLevelUp);
    Localization::Instance().Changed.Add(this, &PanelPopupEquipLevelUp::Fill);
}

void PanelPopupEquipLevelUp::Fill() {
    const EquipManager::Rod rod = Equip().EquippopupSelect;
    if (!rod) return;
    if (const CRefEquip* row = CReferenceManager::Instance().FindRefEquip(rod->RefID)) {
        if (const CRefMap* map = DataManager::Instance().GetMapInfo(row->MapID)) {
            m_EquipUpgradeInfo->SetText(
                LocalizeFormat("Equip_Levelup_Desc", Localize(map->Name), rod->Level, m_CardAmoutCount));
        }
        SetEquipList(*rod, *row);
    }
    // Needs no reference row, unlike the description and the list above.
    SetAddOnList(*rod);
    SetUpgradeBtn();
}

void PanelPopupEquipLevelUp::OnOut() {
    TackleNews::Instance().EquipLevelUpDelegateEvent.Remove(this, &PanelPopupEquipLevelUp::OnEquipLevelUp);
    Localization::Instance().Changed.Remove(this, &PanelPopupEquipLevelUp::Fill);
}

void PanelPopupEquipLevelUp::OnBackButton() { OutNow(); }

std::vector<EquipManager::Rod> PanelPopupEquipLevelUp::Candidates(const CPlayerEquipInfo& rod,
                                                                  const CRefEquip& row) const {
    std::vector<EquipManager::Rod> rods = Equip().GetEquipMaterialInfoList(row.MapID, rod.Grade, rod.Level);
    // The selected rod shares its own map, grade and level, so it's taken out here to keep it from
    // being offered as material for itself.
    const auto self = std::find_if(rods.begin(), rods.end(), [&](const auto& other) { return other->ID == rod.ID; });
    if (self != rods.end()) rods.erase(self);
    return rods;
}

void PanelPopupEquipLevelUp::SetEquipList(const CPlayerEquipInfo& rod, const CRefEquip& row) {
    if (!m_EquipScroll || !m_EquipList.IsReady()) return;
    std::vector<EquipManager::Rod> rods = Candidates(rod, row);
    // Rods that tie on grade and add-ons keep the order in which `Candidates` returned them.
    std::stable_sort(rods.begin(), rods.end(), [](const auto& a, const auto& b) { return MaterialOrder(*a, *b); });
    m_EquipList.Fill(rods.size(), kRowName, 1, [&](UIEquipMaterialProperty& cell, size_t i) {
        cell.SetEquip(rods[i], static_cast<int>(i), {this, &PanelPopupEquipLevelUp::OnClickEquip});
        // A refill keeps what the player picked.
        if (Contains(m_UpgradeSelectItem, rods[i]->ID)) cell.SetEquipActive(true);
    });
    if (ActiveInHierarchy()) {
        m_rewind = StartRoutine(PooledList<UIEquipMaterialProperty>::SettleAndRewind(m_EquipTable, m_EquipScroll));
    }
}

void PanelPopupEquipLevelUp::SetAddOnList(const CPlayerEquipInfo& rod) {
    m_Stats->ShowLevel(rod);
    const RodLook::Levels levels = RodLook::LevelsOf(rod);
    // The upgrade button changes only when `ShowStats` returns true, and then shows only if there
    // is a next level.
    if (m_Stats->ShowStats(rod, levels, true)) m_UpgradeBtn->SetActive(levels.next != nullptr);
    m_AddOns->Fill(rod, RodAddOnRows::Ending::LockedRow);
}

void PanelPopupEquipLevelUp::SetUpgradeBtn() {
    const int picked = static_cast<int>(m_UpgradeSelectItem.size());
    // Ready means exactly the count: with 3 needed, 2 picks show "2/3" on gray, and 3 show "3/3"
    // on yellow and hide the recommendation.
    const bool ready = picked == m_CardAmoutCount;
    m_RecommendBtn->SetActive(!ready);
    m_UpgradeBtnBack->SetSpriteName(ready ? "Btn_Yellow" : "Btn_Gray");
    m_LevelUPAmount->SetText(
        Utility::SafeStringFormat("{0}{1}/{2}", Localize("Equip_Level_Up"), picked, m_CardAmoutCount));
}

void PanelPopupEquipLevelUp::OnClickFunction(SceneObject& go) {
    if (&go == m_CloseBtn.Get()) return OutNow();
    if (&go == m_RecommendBtn.Get()) return OnRecommend();
    if (&go == m_UpgradeBtn.Get()) OnClickUpgrade();
}

void PanelPopupEquipLevelUp::OnClickEquip(const EquipManager::Rod& rod, int index) {
    if (!rod) return;
    const Ref<UIEquipMaterialProperty> cell = m_EquipList.At(index);
    const auto picked = std::find(m_UpgradeSelectItem.begin(), m_UpgradeSelectItem.end(), rod->ID);
    // A click on a picked rod takes it back, even when the count is full. Another rod is added
    // only while there is room; otherwise a notice says so and the picks stay.
    if (picked != m_UpgradeSelectItem.end()) {
        cell->SetEquipActive(false);
        m_UpgradeSelectItem.erase(picked);
    } else if (static_cast<int>(m_UpgradeSelectItem.size()) < m_CardAmoutCount) {
        cell->SetEquipActive(true);
        m_UpgradeSelectItem.push_back(rod->ID);
    } else {
        UIPopupPanelManager::Instance().SetNoticePopup(
            {.message = LocalizeFormat("Equip_Error_Allselected", m_CardAmoutCount)});
    }
    SetUpgradeBtn();
}

void PanelPopupEquipLevelUp::OnRecommend() {
    const EquipManager::Rod rod = Equip().EquippopupSelect;
    const CRefEquip* row = rod ? CReferenceManager::Instance().FindRefEquip(rod->RefID) : nullptr;
    if (!row || static_cast<int>(m_UpgradeSelectItem.size()) >= m_CardAmoutCount) return SetUpgradeBtn();
    std::vector<EquipManager::Rod> rods = Candidates(*rod, *row);
    // Picks made by hand stay and count, so the recommendation only tops them up.
    std::erase_if(rods, [this](const auto& other) { return Contains(m_UpgradeSelectItem, other->ID); });
    std::stable_sort(rods.begin(), rods.end(), [](const auto& a, const auto& b) { return RecommendOrder(*a, *b); });
    std::vector<int64_t> picks;
    // Adds rods in recommended order until the count is full. With 3 needed, 1 picked by hand and
    // 1 uncarried rod left, the first pass adds that rod and the second adds the first carried
    // one.
    const auto pick = [&](bool inUseToo) {
        for (const EquipManager::Rod& other : rods) {
            if (static_cast<int>(m_UpgradeSelectItem.size()) >= m_CardAmoutCount) return;
            // The second pass walks the same rods again, so those added by the first must be
            // skipped or their ids would be sent twice.
            if (Contains(m_UpgradeSelectItem, other->ID) || (!inUseToo && Equip().isEquip(other->ID))) continue;
            m_UpgradeSelectItem.push_back(other->ID);
            picks.push_back(other->ID);
        }
    };
    // Rods that no lure carries go first.
    pick(false);
    pick(true);
    // Marks only the new picks, as the earlier ones already show theirs. Inactive cells and cells
    // without a rod are passed over.
    for (const Ref<UIEquipMaterialProperty>& cell : m_EquipList.Cells()) {
        if (cell->ActiveSelf() && cell->Equip() && Contains(picks, cell->Equip()->ID)) cell->SetEquipActive(true);
    }
    SetUpgradeBtn();
}

void PanelPopupEquipLevelUp::OnClickUpgrade() {
    // The gray button still takes clicks, so the count is checked here as well.
    if (!Equip().EquippopupSelect || static_cast<int>(m_UpgradeSelectItem.size()) != m_CardAmoutCount) return;
    // One carried rod among the picks is enough to ask first; the request then waits for the
    // player's OK.
    const bool spendsCarried = std::any_of(m_UpgradeSelectItem.begin(), m_UpgradeSelectItem.end(),
                                           [](int64_t id) { return Equip().isEquip(id); });
    if (!spendsCarried) return OnUpgrade();
    UIPopupPanelManager::Instance().SetNoticePopup({.buttons = NoticeButtonType::CancelOk,
                                                    .onOk = {this, &PanelPopupEquipLevelUp::OnUpgrade},
                                                    .message = Localize("Equip_Levelup_Confirm")});
}

// Reached directly or from the confirmation, so it reads the selected rod anew and sends nothing
// if there is none.
void PanelPopupEquipLevelUp::OnUpgrade() {
    if (const EquipManager::Rod& rod = Equip().EquippopupSelect) {
        TackleRequests::Instance().SendLevelUpEquipReq(rod->ID, m_UpgradeSelectItem);
    }
}

// Runs on the level-up news, starting the result popup before this one closes.
void PanelPopupEquipLevelUp::OnEquipLevelUp() {
    UIPopupPanelManager::PlayPopup(PanelRegistry::Instance().Get<UIPopupPanel>("PanelPopupEquipLevelUpResult"));
    OutNow();
}

void PanelPopupEquipLevelUp::OnLoadAssetBundle(const LoadedAsset& loaded) {
    m_IconTexture->SetTexture(loaded.AsTexture());
}
