/*
 * Fills the benefit popup when it opens and again on each language change while it is open. The
 * map ID has to be set before opening, because Fill reads it, and the profile picture arrives
 * separately through a callback.
 */
#include "tackle/screens/licence/PanelPopupLicenseBenefit.h"

#include "core/localisation/Localization.h"
#include "engine/ui/widgets/TextureWidget.h"
#include "protocol/platform/PlatformManager.h"
#include "refdata/DataManager.h"

void PanelPopupLicenseBenefit::Bind(Binder& bind) {
    UIPopupPanel::Bind(bind);
    bind(FIELD(txtPremiumProfileImage), FIELD(lbPremiumMapName), FIELD(lbUserPremiumName), FIELD(lbRequireTotalPoint),
         FIELD(lbAddRightFishPercent), FIELD(lbAddDamage), FIELD(lbAtackSpeedBonus), FIELD(BtnClose));
}

void PanelPopupLicenseBenefit::OnWake() { BtnClose->OnClick(this, &PanelPopupLicenseBenefit::OutNow); }

void PanelPopupLicenseBenefit::OnIn(bool) {
    Localization::Instance().Changed.Add(this, &PanelPopupLicenseBenefit::Fill);
    Fill();
}

void PanelPopupLicenseBenefit::OnOut() {
    // Undoes the Add in OnIn, so a language change no longer refills the popup once it has closed.
    Localization::Instance().Changed.Remove(this, &PanelPopupLicenseBenefit::Fill);
}

void PanelPopupLicenseBenefit::Fill() {
    lbUserPremiumName->SetText(PlatformManager::Instance().ProfileName());
    // An unknown map leaves the name label with its former text.
    if (const CRefMap* map = DataManager::Instance().GetMapInfo(m_MapID))
        lbPremiumMapName->SetText(Localize(map->Name));
    LicenseBenefits{lbRequireTotalPoint, lbAddRightFishPercent, lbAddDamage, lbAtackSpeedBonus}.Show();
    PlatformManager::Instance().GetMyProfileImage(
        {this, [this](bool, std::shared_ptr<Texture> texture, const std::string&) {
             // Without a texture the widget keeps the picture it had.
             if (texture) txtPremiumProfileImage->SetTexture(std::move(texture));
         }});
}
