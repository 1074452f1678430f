#pragma once

#include <string>

#include "core/SingletonComponent.h"

/// The player's privacy consent as the server reported it at login, changed locally by the consent popups before
/// they tell the server. Nothing of it is kept on the device.
class GDPRManager : public SingletonComponent<GDPRManager> {
public:
    void ResetGDPR(bool isGDPRCountry, bool isAllowTargetedVideoAds, bool isUnder16, bool checkUnder16,
                   bool isCheckPrivacyPolicy);

    bool IsGDPRCountry() const { return m_isGDPRCountry; }
    bool CheckUnder16() const { return m_checkUnder16; }
    bool IsAllowTargetedVideoAds() const { return m_isAllowTargetedVideoAds; }
    void SetAllowTargetedVideoAds(bool value) { m_isAllowTargetedVideoAds = value; }
    bool IsUnder16() const { return m_isUnder16; }
    void SetUnder16(bool value) { m_isUnder16 = value; }
    bool IsCheckPrivacyPolicy() const { return m_isCheckPrivacyPolicy; }
    void SetCheckPrivacyPolicy(bool value) { m_isCheckPrivacyPolicy = value; }

    /// The privacy policy for the country: "_" and the upper-cased code go before the address's last dot.
    std::string GetPP(const std::string& countryCode) const;
    std::string GetPNHtml(const std::string& countryCode) const;
    std::string GetPPHtml(const std::string& countryCode) const;
    std::string GetPN(const std::string& countryCode) const;
    std::string GetTermsofUse() const;
    std::string GetTermsofUseHtml() const;

    /// Accepts the policy as the consent popup's boxes say, and tells the server.
    void AcceptPrivacyPolicy(bool isNotUnder16);
    /// Turns targeted advertisements on or off, and tells the server.
    void ToggleTargetedAds();

private:
    static std::string ForCountry(std::string address, const std::string& countryCode);

    bool m_isGDPRCountry = false;
    bool m_isAllowTargetedVideoAds = false;
    bool m_isUnder16 = false;
    bool m_checkUnder16 = false;
    bool m_isCheckPrivacyPolicy = false;
};
