/*
 * Offers the premium upgrade of one licence. SetInfo stores the IDs and writes the price, then
 * opening the popup fills in names, benefits and picture, which are filled again on each language
 * change. The upgrade button checks the cost first and either opens the shop or sends the request,
 * and success closes the popup.
 */
#include "tackle/screens/licence/PanelPopupLicenseUpgrade.h"

#include "core/localisation/Localization.h"
#include "core/util/UIUtility.h"
#include "engine/ui/widgets/Sprite.h"
#include "engine/ui/widgets/TextureWidget.h"
#include "protocol/platform/PlatformManager.h"
#include "refdata/DataManager.h"
#include "shop/ShopManager.h"
#include "tackle/LicenseManager.h"

void PanelPopupLicenseUpgrade::Bind(Binder& bind) {
    UIPopupPanel::Bind(bind);
    bind(FIELD(txtProfileImage), FIELD(txtPremiumProfileImage), FIELD(lbPremiumMapName), FIELD(lbMapName),
         FIELD(lbUserPremiumName), FIELD(lbUserName), FIELD(lbRequireTotalPoint), FIELD(lbAddRightFishPercent),
         FIELD(lbAddDamage), FIELD(lbAtackSpeedBonus), FIELD(lbUpgradeCost), FIELD(spUpgradeCost),
         FIELD(BtnLicenseUpgrade), FIELD(BtnClose));
}

void PanelPopupLicenseUpgrade::OnWake() {
    BtnLicenseUpgrade->OnClick(this, &PanelPopupLicenseUpgrade::OnClickLicenseUpgrade);
    BtnClose->OnClick(this, &PanelPopupLicenseUpgrade::OutNow);
}

// The IDs are kept even when the licence has no row; the price and icon then stay as they were.
// The price is plain digits, so Fill does not have to write it again.
void PanelPopupLicenseUpgrade::SetInfo(uint8_t licenseID, uint8_t mapID) {
    m_LicenseID = licenseID;
    m_MapID = mapID;
    const CRefLicense* row = CReferenceManager::Instance().FindRefLicense(licenseID);
    if (!row) return;
    lbUpgradeCost->SetText(std::to_string(row->PremiumCostAmount));
    const std::string icon = UIUtility::GetCostSmallIcon(static_cast<ECostType>(row->PremiunCostType));
    if (!icon.empty()) spUpgradeCost->SetSpriteName(icon);
}

void PanelPopupLicenseUpgrade::OnIn(bool) {
    Localization::Instance().Changed.Add(this, &PanelPopupLicenseUpgrade::Fill);
    Fill();
}

void PanelPopupLicenseUpgrade::OnOut() {
    Localization::Instance().Changed.Remove(this, &PanelPopupLicenseUpgrade::Fill);
}

void PanelPopupLicenseUpgrade::Fill() {
    const std::string name = PlatformManager::Instance().ProfileName();
    lbUserPremiumName->SetText(name);
    lbUserName->SetText(name);
    if (const CRefMap* map = DataManager::Instance().GetMapInfo(m_MapID)) {
        lbPremiumMapName->SetText(Localize(map->Name));
        lbMapName->SetText(Localize(map->Name));
    }
    // The labels are matched by position, so their order here must be that of the struct's
    // members.
    LicenseBenefits{lbRequireTotalPoint, lbAddRightFishPercent, lbAddDamage, lbAtackSpeedBonus}.Show();
    PlatformManager::Instance().GetMyProfileImage(
        {this, [this](bool, std::shared_ptr<Texture> texture, const std::string&) {
             if (!texture) return;
             // The first widget gets a copy of the pointer and the second takes it over; moving
             // first would leave the other with nothing.
             txtProfileImage->SetTexture(texture);
             txtPremiumProfileImage->SetTexture(std::move(texture));
         }});
}

void PanelPopupLicenseUpgrade::OnClickLicenseUpgrade() {
    // Stays 0 unless the check names a currency. A failed check opens the shop for that currency,
    // and with 0 the click does nothing.
    int currency = 0;
    if (!DataManager::Instance().CanUpgradeLicenseCost(m_LicenseID, currency)) {
        if (currency != 0) ShopManager::Instance().OpenTempShop(static_cast<ECostType>(currency));
        return;
    }
    LicenseManager::Instance().SendUpgradePreminumLicenseReq(m_LicenseID,
                                                             {this, &PanelPopupLicenseUpgrade::OnUpgraded});
}

// A refusal leaves the offer open and says nothing; the licence turns premium through its notification.
void PanelPopupLicenseUpgrade::OnUpgraded(EErrorCode code) {
    if (code == EErrorCode::SUCCESS) OutNow();
}
