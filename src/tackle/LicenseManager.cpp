/*
 * Holds the licences the server last sent, keyed by licence id, and turns a licence's level and
 * premium type into bonuses. Notifications fill the table and the queries read it. A request
 * stores its callback in a member and goes out through TackleRequests; the matching ack handler
 * later runs that callback with the server's answer. Init empties the table and the callbacks
 * together, so listeners must be set after it.
 */
#include "tackle/LicenseManager.h"

#include <utility>

#include "protocol/requests/TackleRequests.h"
#include "refdata/DataManager.h"

namespace {

// Divisors that bring whole-number table values to a display or fight scale: 250 becomes 2.5 with
// kHundredths, 25 with kTenths and stays 250 with kUnscaled.
constexpr float kHundredths = 100;
constexpr float kTenths = 10;
constexpr float kUnscaled = 1;

}  // namespace

void LicenseManager::Init() {
    m_dicLicenseInfo.clear();
    CallbackNotifyLicenseInfo = nullptr;
    m_CallbackUpgradeLicense = nullptr;
    m_CallbackDrawLicenseAddOn = nullptr;
    m_CallbackApplyLicenseAddOn = nullptr;
}

// Merges instead of replacing: a licence absent from the notice stays as it was. Null entries are
// skipped, so a found licence is never null. The callback runs after the loop and therefore sees
// the whole update.
void LicenseManager::OnNotifyLicenseInfoEvent(const GS2CProtocol_NotifyLicenseInfo& info) {
    for (const License& license : info.LicenseInfos) {
        if (license) m_dicLicenseInfo[license->LicenseID] = license;
    }
    CallbackNotifyLicenseInfo();
}

LicenseManager::License LicenseManager::GetMyLicenseInfo(uint8_t mapID) const {
    const License* license = m_dicLicenseInfo.Find(mapID);
    return license ? *license : nullptr;
}

bool LicenseManager::IsPremiumLicense(uint8_t mapID) const {
    const License license = GetMyLicenseInfo(mapID);
    return license && license->Type == ELicense::PREMIUM;
}

// Adds a premium share to the level row's share, and gives nothing when the row is missing. The
// speed divisor applies to both shares: premium 20 and row 30 give 0.5 with 100, but 50 with 1.
std::optional<LicenseManager::LicenseEffect> LicenseManager::Effect(uint8_t mapID, int level, float premiumLureDivisor,
                                                                    float speedDivisor) const {
    const DataManager& data = DataManager::Instance();
    const CRefLicenseLevelUpGroup* row = data.GetLicenseLevelUpGroup(mapID, level);
    if (!row) return std::nullopt;
    // The premium share depends on the player's own licence for the map, whatever level is asked
    // about; otherwise it is 0 and drops out of the sums.
    const auto premium = [&](const char* key) { return IsPremiumLicense(mapID) ? data.GetLicenseConfig<int>(key) : 0; };
    return LicenseEffect{
        .AddRightFishPercent =
            premium("Premium_Add_Lure") / premiumLureDivisor + row->AddRightFishPercent / kHundredths,
        .AddDamage = premium("Premium_Add_Damage") / kHundredths + row->AddDamage / kHundredths,
        .AtackSpeedBonus = premium("Premium_Add_AttackSpeed") / speedDivisor + row->AtackSpeedBonus / speedDivisor,
    };
}

std::optional<LicenseManager::LicenseEffect> LicenseManager::GetLicenseLevelEffect(uint8_t mapID, int level) const {
    return Effect(mapID, level, kHundredths, kHundredths);
}

std::optional<LicenseManager::LicenseEffect> LicenseManager::GetIngameLicenseLevelEffect(uint8_t mapID,
                                                                                         int level) const {
    return Effect(mapID, level, kTenths, kUnscaled);
}

std::optional<LicenseManager::LicenseEffect> LicenseManager::GetMyLicenseLevelEffect(uint8_t mapID) const {
    const License license = GetMyLicenseInfo(mapID);
    return license ? GetLicenseLevelEffect(mapID, license->Level) : std::nullopt;
}

std::optional<LicenseManager::LicenseEffect> LicenseManager::GetMyLicenseIngameLevelEffect(uint8_t mapID) const {
    const License license = GetMyLicenseInfo(mapID);
    return license ? GetIngameLicenseLevelEffect(mapID, license->Level) : std::nullopt;
}

// The result points into the licence that m_dicLicenseInfo keeps alive; the local shared pointer
// ends with this call.
const LicenseManager::AddOnEffects* LicenseManager::GetMyLicenseAddOEffect(uint8_t mapID, int fishID) const {
    const License license = GetMyLicenseInfo(mapID);
    if (!license) return nullptr;
    for (const auto& addOn : license->AddOnInfos) {
        if (addOn && addOn->TargetID == fishID) return &addOn->DictEffect;
    }
    return nullptr;
}

// There is one slot for the callback, so a second request before the answer replaces the first
// one's callback.
void LicenseManager::SendUpgradePreminumLicenseReq(uint8_t licenseID, Callback<EErrorCode> answered) {
    m_CallbackUpgradeLicense = std::move(answered);
    TackleRequests::Instance().SendUpgradePreminumLicenseReq(licenseID);
}

void LicenseManager::OnUpgradePreminumLicenseAckEvent(const GS2CProtocol_UpgradePreminumLicenseAck& ack) {
    // The slot is emptied before the callback runs, so a callback that sends the next request can
    // store a new one without losing it.
    std::exchange(m_CallbackUpgradeLicense, nullptr)(ack.ErrorCode);
}

void LicenseManager::SendDrawLicenseAddOnReq(uint8_t licenseID, uint8_t slot, bool isTryOne, DrawCallback answered) {
    m_CallbackDrawLicenseAddOn = std::move(answered);
    TackleRequests::Instance().SendDrawLicenseAddOnReq(licenseID, slot, isTryOne);
}

void LicenseManager::OnDrawLicenseAddOnAckEvent(const GS2CProtocol_DrawLicenseAddOnAck& ack) {
    std::exchange(m_CallbackDrawLicenseAddOn, nullptr)(ack.ErrorCode, ack.TransID, ack.DictAddOnInfo);
}

void LicenseManager::SendApplyLicenseAddOnReq(uint8_t sequenceNum, Callback<EErrorCode> answered) {
    m_CallbackApplyLicenseAddOn = std::move(answered);
    TackleRequests::Instance().SendApplyLicenseAddOnReq(sequenceNum);
}

void LicenseManager::OnApplyLicenseAddOnAckEvent(const GS2CProtocol_ApplyLicenseAddOnAck& ack) {
    m_CallbackApplyLicenseAddOn(ack.ErrorCode);
}
