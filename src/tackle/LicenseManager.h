#pragma once

#include <optional>

#include "base/OrderedMap.h"
#include "base/World.h"
#include "messages/TackleMessages.h"

/// The player's fishing licences, one for each map, and the requests that improve them.
class LicenseManager : public Singleton<LicenseManager> {
public:
    using License = std::shared_ptr<CPlayerLicenseInfo>;
    using DrawnAddOns = OrderedMap<uint8_t, std::shared_ptr<CPlayerLicenseAddOnInfo>>;
    using AddOnEffects = OrderedMap<ELicenseAddOnEffect, int32_t>;
    /// Takes the code, the draw's transaction number and the options drawn.
    using DrawCallback = Callback<EErrorCode, int64_t, const DrawnAddOns&>;

    struct LicenseEffect {
        float AddRightFishPercent = 0;
        float AddDamage = 0;
        float AtackSpeedBonus = 0;
    };

    void Init();
    void OnNotifyLicenseInfoEvent(const GS2CProtocol_NotifyLicenseInfo& info);

    const OrderedMap<uint8_t, License>& dicLicenseInfo() const { return m_dicLicenseInfo; }
    License GetMyLicenseInfo(uint8_t mapID) const;
    bool IsPremiumLicense(uint8_t mapID) const;

    /// On the scale that the screens show.
    std::optional<LicenseEffect> GetLicenseLevelEffect(uint8_t mapID, int level) const;
    std::optional<LicenseEffect> GetMyLicenseLevelEffect(uint8_t mapID) const;
    /// On the scale that the fight uses.
    std::optional<LicenseEffect> GetIngameLicenseLevelEffect(uint8_t mapID, int level) const;
    std::optional<LicenseEffect> GetMyLicenseIngameLevelEffect(uint8_t mapID) const;
    /// The effects of the first add-on that targets the fish, or null. Valid until the next notification.
    const AddOnEffects* GetMyLicenseAddOEffect(uint8_t mapID, int fishID) const;

    void SendUpgradePreminumLicenseReq(uint8_t licenseID, Callback<EErrorCode> answered);
    void OnUpgradePreminumLicenseAckEvent(const GS2CProtocol_UpgradePreminumLicenseAck& ack);
    void SendDrawLicenseAddOnReq(uint8_t licenseID, uint8_t slot, bool isTryOne, DrawCallback answered);
    void OnDrawLicenseAddOnAckEvent(const GS2CProtocol_DrawLicenseAddOnAck& ack);
    /// The callback stays for later answers.
    void SendApplyLicenseAddOnReq(uint8_t sequenceNum, Callback<EErrorCode> answered);
    void OnApplyLicenseAddOnAckEvent(const GS2CProtocol_ApplyLicenseAddOnAck& ack);

    Callback<> CallbackNotifyLicenseInfo;

private:
    std::optional<LicenseEffect> Effect(uint8_t mapID, int level, float premiumLureDivisor, float speedDivisor) const;

    OrderedMap<uint8_t, License> m_dicLicenseInfo;
    Callback<EErrorCode> m_CallbackUpgradeLicense;
    DrawCallback m_CallbackDrawLicenseAddOn;
    Callback<EErrorCode> m_CallbackApplyLicenseAddOn;
};
