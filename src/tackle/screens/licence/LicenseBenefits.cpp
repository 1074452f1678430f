/*
 * Reads four bonuses from the licence configuration and puts each, formatted in the current
 * language, into its label.
 */
#include "tackle/screens/licence/LicenseBenefits.h"

#include "core/localisation/Localization.h"
#include "refdata/DataManager.h"

namespace {

/// The configuration keeps the bonuses in hundredths.
constexpr float kHundredths = 100;

float Config(const char* key) { return static_cast<float>(DataManager::Instance().GetLicenseConfig<int>(key)); }

}  // namespace

void LicenseBenefits::Show() const {
    requireTotalPoint->SetText(LocalizeFormat("License_Upgrade_Desc_1", Config("Premium_Reduce_RequiredPoint")));
    // Dividing by a float keeps the fraction: a configured 150 is passed on as 1.5. The
    // required-point value above is shown undivided.
    addRightFishPercent->SetText(LocalizeFormat("License_Upgrade_Desc_2-2", Config("Premium_Add_Lure") / kHundredths));
    addDamage->SetText(LocalizeFormat("License_Upgrade_Desc_34", Config("Premium_Add_Damage") / kHundredths));
    atackSpeedBonus->SetText(
        LocalizeFormat("License_Upgrade_Desc_34", Config("Premium_Add_AttackSpeed") / kHundredths));
}
