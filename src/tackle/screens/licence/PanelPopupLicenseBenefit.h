/*
 * Declares the benefit popup as a LicenseBenefitPanel, so that a caller needs only that base to
 * hand over the map.
 */
#pragma once

#include "tackle/screens/licence/LicenseBenefits.h"
#include "views/items/ItemInfoPanels.h"

class TextureWidget;

/// What a premium licence of a map gives, shown as the licence item's information.
class PanelPopupLicenseBenefit final : public LicenseBenefitPanel {
public:
    void Bind(Binder& bind) override;

    // Only stores the ID, narrowed to a byte; the labels follow at the next Fill.
    void SetMapID(int mapID) override { m_MapID = static_cast<uint8_t>(mapID); }

protected:
    void OnWake() override;
    void OnIn(bool isFirstCall) override;
    void OnOut() override;
    void OnBackButton() override { OutNow(); }

private:
    void Fill();

    Ref<TextureWidget> txtPremiumProfileImage;
    Ref<Label> lbPremiumMapName, lbUserPremiumName;
    Ref<Label> lbRequireTotalPoint, lbAddRightFishPercent, lbAddDamage, lbAtackSpeedBonus;
    Ref<SceneObject> BtnClose;
    uint8_t m_MapID = 0;
};
