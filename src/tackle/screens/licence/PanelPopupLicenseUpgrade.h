#pragma once

#include "core/popups/UIPopupPanel.h"
#include "messages/ErrorCode.h"
#include "tackle/screens/licence/LicenseBenefits.h"

class Sprite;
class TextureWidget;

/// The offer of a premium licence for a map: its benefits, its price and the upgrade. The back key leaves it open.
class PanelPopupLicenseUpgrade final : public UIPopupPanel {
public:
    void Bind(Binder& bind) override;

    /// Shows the price of that licence. Open the popup afterwards.
    void SetInfo(uint8_t licenseID, uint8_t mapID);

protected:
    void OnWake() override;
    void OnIn(bool isFirstCall) override;
    void OnOut() override;

private:
    void Fill();
    void OnClickLicenseUpgrade();
    void OnUpgraded(EErrorCode code);

    Ref<TextureWidget> txtProfileImage, txtPremiumProfileImage;
    Ref<Label> lbPremiumMapName, lbMapName, lbUserPremiumName, lbUserName;
    Ref<Label> lbRequireTotalPoint, lbAddRightFishPercent, lbAddDamage, lbAtackSpeedBonus;
    Ref<Label> lbUpgradeCost;
    Ref<Sprite> spUpgradeCost;
    Ref<SceneObject> BtnLicenseUpgrade, BtnClose;
    uint8_t m_LicenseID = 0;
    uint8_t m_MapID = 0;
};
