#pragma once

#include <cstdint>
#include <vector>

/// The requests of the lures, rods and licences. `FishingNetwork` sends them, with the blocker that the catalogue gives
/// each; a caller includes only this header.
class TackleRequests {
public:
    static TackleRequests& Instance();

    /// What the last rod add-on draw asked for.
    bool IsTryOneDrawEquipAdd() const { return m_bIsTryOneDrawEquipAdd; }

    void SendUseLureReq(int lureID);
    void SendLevelUpLureReq(int lureID);
    void SendLevelUpEquipReq(int64_t equipID, const std::vector<int64_t>& materials);
    void SendDrawEquipAddOnReq(int64_t equipID, uint8_t addOnID, bool isTryOne);
    void SendUpgradePreminumLicenseReq(uint8_t licenseID);
    void SendDrawLicenseAddOnReq(uint8_t licenseID, uint8_t slot, bool isTryOne);
    void SendApplyLicenseAddOnReq(uint8_t sequenceNum);

private:
    bool m_bIsTryOneDrawEquipAdd = false;
};
