/*
 * Holds the consent flags in memory, builds the addresses of the policy and terms pages, and sends
 * consent changes to the server. `ResetGDPR` overwrites all the flags at once, while the two
 * methods at the end change their flags first and then send the current set.
 */
#include "protocol/platform/GDPRManager.h"

#include "base/files/Settings.h"
#include "base/text/Text.h"
#include "core/platform/AppUtility.h"
#include "protocol/requests/PlayerRequests.h"
#include "refdata/DataManager.h"

namespace {

std::string Configured(const std::string& key) {
    return AppUtility::PageAddress(DataManager::Instance().GetGDPRConfig<std::string>(key));
}

std::string Setting(std::string_view key) { return AppUtility::PageAddress(Service<Settings>().Text(key)); }

}  // namespace

void GDPRManager::ResetGDPR(bool isGDPRCountry, bool isAllowTargetedVideoAds, bool isUnder16, bool checkUnder16,
                            bool isCheckPrivacyPolicy) {
    m_isGDPRCountry = isGDPRCountry;
    m_isAllowTargetedVideoAds = isAllowTargetedVideoAds;
    m_isUnder16 = isUnder16;
    m_checkUnder16 = checkUnder16;
    m_isCheckPrivacyPolicy = isCheckPrivacyPolicy;
}

std::string GDPRManager::ForCountry(std::string address, const std::string& countryCode) {
    const size_t dot = address.rfind('.');
    // The last dot of the whole address is taken as the start of the extension: "policy.html" with
    // "de" becomes "policy_DE.html". Without an address, a code or a dot, the address comes back
    // unchanged.
    if (address.empty() || countryCode.empty() || dot == std::string::npos) return address;
    return address.insert(dot, "_" + ToUpper(countryCode));
}

std::string GDPRManager::GetPP(const std::string& countryCode) const {
    return ForCountry(Configured("PrivacyPolicyURL"), countryCode);
}

std::string GDPRManager::GetPNHtml(const std::string& countryCode) const {
    return ForCountry(Configured("PrivacyNoticeURL"), countryCode);
}

std::string GDPRManager::GetPPHtml(const std::string& countryCode) const {
    return ForCountry(Setting("privacy.policyPage"), countryCode);
}

// The country code plays no part here, unlike in the getters above.
std::string GDPRManager::GetPN(const std::string& /*countryCode*/) const { return Setting("privacy.noticeText"); }

std::string GDPRManager::GetTermsofUse() const { return Setting("privacy.termsText"); }

std::string GDPRManager::GetTermsofUseHtml() const { return Setting("privacy.termsPage"); }

void GDPRManager::AcceptPrivacyPolicy(bool isNotUnder16) {
    m_isCheckPrivacyPolicy = true;
    // The argument says the opposite of the stored flag: true stores false. It is stored before
    // the send, which reads the member.
    m_isUnder16 = !isNotUnder16;
    PlayerRequests::Instance().SendChangePlayerPrivacyPolicyReq(EPrivacyPolicyType::GDPR, m_isUnder16,
                                                                m_isAllowTargetedVideoAds, true);
}

void GDPRManager::ToggleTargetedAds() {
    // Flipped before the send, which reads the new value. `m_isCheckPrivacyPolicy` goes out as it
    // stands, so toggling does not count as accepting the policy.
    m_isAllowTargetedVideoAds = !m_isAllowTargetedVideoAds;
    PlayerRequests::Instance().SendChangePlayerPrivacyPolicyReq(EPrivacyPolicyType::TARGETED_ADS, m_isUnder16,
                                                                m_isAllowTargetedVideoAds, m_isCheckPrivacyPolicy);
}
