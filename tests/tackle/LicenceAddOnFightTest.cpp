/*
 * Checks the add-ons on a veteran's licences against the fish tables, then proves that a damage
 * add-on changes a fight. The proof compares two sets of fight gear for the same fish: one with
 * the licence as it came, one after a notice has replaced it with a copy that holds no add-ons.
 */
#include <gmock/gmock.h>

#include "fishing/GameController.h"
#include "tests/fishing/FishingFixture.h"

namespace {

constexpr uint8_t kAllMapLure = 1;

/// A veteran, whose licences hold add-ons that the sandbox drew.
struct LicenceAddOnFightTest : FishingFixture {
    LicenceAddOnFightTest() : FishingFixture("veteran") {}

    /// The fight's gear at the start of a fight with this fish on the hook.
    static FightGear GearFor(int32_t fish) {
        // The hooked fish must be set before SetGameData, which prepares the fight whose gear is
        // returned.
        GameController& controller = GameController::Instance();
        controller.SetResultInfo(std::make_shared<CHookFishInfo>(CHookFishInfo{.FishID = fish}));
        controller.SetGameData();
        return controller.CurrentFight().Gear();
    }
};

TEST_F(LicenceAddOnFightTest, EveryDrawnAddOnNamesAFishOfItsMapAndItsDamageReachesTheFight) {
    const CPlayerLicenseAddOnInfo* damage = nullptr;
    int addOns = 0;
    for (const auto& [map, licence] : LicenseManager::Instance().dicLicenseInfo()) {
        for (const auto& addOn : licence->AddOnInfos) {
            ++addOns;
            const CRefFish* fish = DataManager::Instance().GetFishInfo(addOn->TargetID);
            ASSERT_TRUE(fish) << "slot " << int{addOn->Slot} << " of map " << int{map} << " names " << addOn->TargetID;
            EXPECT_EQ(fish->MapID, map);
            // A fish whose LureType is 1 stands for its whole map, so an add-on on it must be
            // FIX_MAP; another fish is a target by itself.
            EXPECT_EQ(addOn->TargetType,
                      fish->LureType == kAllMapLure ? ELicenseAddOnTarget::FIX_MAP : ELicenseAddOnTarget::FIX_FISH);
            const bool hurts = addOn->DictEffect.Find(ELicenseAddOnEffect::ADD_DAMAGE);
            // The first damage add-on on a single fish is kept, since its TargetID can go straight
            // on the hook.
            if (hurts && addOn->TargetType == ELicenseAddOnTarget::FIX_FISH && !damage) damage = addOn.get();
        }
    }
    ASSERT_GT(addOns, 0);
    ASSERT_TRUE(damage) << "no damage add-on on a fish among " << addOns;

    const FightGear with = GearFor(damage->TargetID);
    // The same licence without its add-ons, as a notice would bring it.
    auto bare = std::make_shared<CPlayerLicenseInfo>(*LicenseManager::Instance().GetMyLicenseInfo(damage->LicenseID));
    // Damage is stored in hundredths: an effect of 150 adds 1.5 to both ends of the damage range.
    const float bonus = static_cast<float>(*damage->DictEffect.Find(ELicenseAddOnEffect::ADD_DAMAGE)) / 100;
    bare->AddOnInfos.clear();
    GS2CProtocol_NotifyLicenseInfo notice;
    notice.LicenseInfos.push_back(bare);
    LicenseManager::Instance().OnNotifyLicenseInfoEvent(notice);
    const FightGear without = GearFor(damage->TargetID);

    ASSERT_GT(bonus, 0);
    EXPECT_FLOAT_EQ(with.FishMinDmg, without.FishMinDmg + bonus);
    EXPECT_FLOAT_EQ(with.FishMaxDmg, without.FishMaxDmg + bonus);
}

}  // namespace
