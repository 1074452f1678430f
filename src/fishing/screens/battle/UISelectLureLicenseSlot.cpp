/*
 * Fills the licence badge for the battle's map and opens its tooltip. SetLicenseInfo reads the
 * licence and its add-on effects for the fish from LicenseManager on each call and keeps none of
 * it; the tooltip gets just the slot and fish.
 */
#include "fishing/screens/battle/UISelectLureLicenseSlot.h"

#include <map>

#include "core/popups/PanelRegistry.h"
#include "core/util/UIUtility.h"
#include "engine/scene/Binder.h"
#include "engine/ui/widgets/Label.h"
#include "fishing/BattleManager.h"
#include "fishing/screens/battle/PanelSelectLure.h"
#include "tackle/LicenseManager.h"
#include "tackle/screens/licence/UIPopupSelectLicenseInfo.h"

void UISelectLureLicenseSlot::Bind(Binder& bind) {
    UISelectLureBaseSlot::Bind(bind);
    bind(FIELD(goFreeLicense), FIELD(goPremiumLicense), FIELD(lbEquipLevel), FIELD(goAddon));
}

void UISelectLureLicenseSlot::SetLicenseInfo() {
    const uint8_t mapID = BattleManager::Instance().MapID();
    const LicenseManager& licences = LicenseManager::Instance();
    const LicenseManager::License licence = licences.GetMyLicenseInfo(mapID);
    // Leaves the badge as it was.
    if (!licence) return;
    // Every type other than PREMIUM shows the free mark.
    const bool premium = licence->Type == ELicense::PREMIUM;
    goPremiumLicense->SetActive(premium);
    goFreeLicense->SetActive(!premium);
    lbEquipLevel->SetText(std::to_string(licence->Level));
    int sizeUp = 0, fishProb = 0, damage = 0;
    if (const auto* effects = licences.GetMyLicenseAddOEffect(mapID, m_FishID)) {
        const std::map<ELicenseAddOnEffect, int> values(effects->begin(), effects->end());
        UIUtility::AddLurePropertyValue(values, sizeUp, fishProb, damage);
    }
    // One gain is enough: 0, 5, 0 shows the mark. Without effects for the fish all three stay 0
    // and it hides.
    goAddon->SetActive(sizeUp > 0 || fishProb > 0 || damage > 0);
}

void UISelectLureLicenseSlot::SetPopupEquipInfo() {
    const Ref<UIPopupSelectLicenseInfo> popup = PanelRegistry::Instance().Get<PanelSelectLure>()->LicenseInfo();
    popup->SetInfo(m_nSlotIndex, m_FishID);
    SetPopupInfoPosition(popup->Object());
}
