/*
 * Fills a tooltip with two sets of licence bonuses for the current battle map: those of the
 * licence's level and those of the player's add-ons for one fish. SetInfo does all the work in one
 * pass, reading the map from BattleManager and the bonuses from LicenseManager, and hides the
 * add-on group when there is nothing to show in it.
 */
#include "tackle/screens/licence/UIPopupSelectLicenseInfo.h"

#include "core/localisation/Localization.h"
#include "core/util/UIUtility.h"
#include "core/util/Utility.h"
#include "engine/scene/Binder.h"
#include "engine/ui/widgets/Label.h"
#include "fishing/BattleManager.h"
#include "refdata/DataManager.h"
#include "tackle/LicenseManager.h"

namespace {

// Add-on values are whole numbers in hundredths: 250 is shown as 2.5.
constexpr float kHundredths = 100;
constexpr std::string_view kPlain = "+{0:F1}";
constexpr std::string_view kPercent = "+{0:F1}%";

// A value without a label in the scene is skipped.
void Show(const Refs<Label>& labels, size_t index, std::string_view format, float value) {
    if (index < labels.size()) labels[index]->SetText(Utility::SafeStringFormat(format, value));
}

}  // namespace

void UIPopupSelectLicenseInfo::Bind(Binder& bind) {
    bind(FIELD(goAddOnyGroup), FIELD(lbLicenseMapName), FIELD(m_lbMapLevelLureproperty), FIELD(m_lbAddOnLureproperty),
         FIELD(lbLicenseSpFishName));
}

void UIPopupSelectLicenseInfo::SetInfo(int slotIndex, int fishID) {
    m_nSlotIndex = slotIndex;
    m_FishID = fishID;
    const uint8_t mapID = BattleManager::Instance().MapID();
    const DataManager& data = DataManager::Instance();
    if (const CRefMap* map = data.GetMapInfo(mapID))
        lbLicenseMapName->SetText(LocalizeFormat("Battle_SelectFish_License", Localize(map->Name)));
    const LicenseManager& licences = LicenseManager::Instance();
    // The level effects are written without the division by a hundred that the add-on values need.
    if (const auto effect = licences.GetMyLicenseLevelEffect(mapID)) {
        Show(m_lbMapLevelLureproperty, 0, kPercent, effect->AddRightFishPercent);
        Show(m_lbMapLevelLureproperty, 1, kPlain, effect->AddDamage);
        Show(m_lbMapLevelLureproperty, 2, kPlain, effect->AtackSpeedBonus);
    }
    int sizeUp = 0, fishProb = 0, damage = 0;
    if (const auto* effects = licences.GetMyLicenseAddOEffect(mapID, fishID)) {
        const std::map<ELicenseAddOnEffect, int> values(effects->begin(), effects->end());
        UIUtility::AddLurePropertyValue(values, sizeUp, fishProb, damage);
    }
    // The group is hidden only if none of the three sums is positive; one positive sum shows all
    // three labels, so the others can read +0.0.
    if (sizeUp <= 0 && fishProb <= 0 && damage <= 0) return goAddOnyGroup->SetActive(false);
    goAddOnyGroup->SetActive(true);
    if (const CRefFish* fish = data.GetFishInfo(fishID)) lbLicenseSpFishName->SetText(Localize(fish->Name));
    // Unlike the add-on card, the size-up here carries no percent sign.
    Show(m_lbAddOnLureproperty, 0, kPlain, sizeUp / kHundredths);
    Show(m_lbAddOnLureproperty, 1, kPercent, fishProb / kHundredths);
    Show(m_lbAddOnLureproperty, 2, kPlain, damage / kHundredths);
}
