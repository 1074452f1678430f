/*
 * Derives licence effects from one level row and three premium settings, and compares what the
 * screens get with what the fight gets. The fixture fills the shared reference tables first; Own
 * then hands LicenseManager a licence through its notification handler, and the getters combine
 * that licence with the tables. The manager is a singleton, so the test ends by clearing it and
 * checking that no licence is left.
 */
#include <gmock/gmock.h>

#include "messages/TackleMessages.h"
#include "refdata/tables/CReferenceManager.h"
#include "tackle/LicenseManager.h"
#include "tests/support/EngineFixture.h"

namespace {

constexpr uint8_t kMap = 1;
constexpr uint8_t kLevel = 3;

struct LicenseEffectTest : EngineFixture {
    LicenseEffectTest() {
        CReferenceManager& tables = CReferenceManager::Instance();
        tables.RegistRefLicenseLevelUpGroup({{.LisenceLevelUpGroupID = kMap,
                                              .Level = kLevel,
                                              .AddRightFishPercent = 500,
                                              .AddDamage = 300,
                                              .AtackSpeedBonus = 200}});
        tables.RegistRefLicenseConfig({{.Name = "Premium_Add_Lure", .Value = "50"},
                                       {.Name = "Premium_Add_Damage", .Value = "100"},
                                       {.Name = "Premium_Add_AttackSpeed", .Value = "20"}});
    }

    static void Own(ELicense type) {
        GS2CProtocol_NotifyLicenseInfo notice;
        notice.LicenseInfos.push_back(
            std::make_shared<CPlayerLicenseInfo>(CPlayerLicenseInfo{.LicenseID = kMap, .Level = kLevel, .Type = type}));
        LicenseManager::Instance().OnNotifyLicenseInfoEvent(notice);
    }
};

// A missing effect ends this helper before it is dereferenced, but the calling test goes on to its
// next check.
void ExpectEffect(const std::optional<LicenseManager::LicenseEffect>& effect, float fish, float damage, float speed,
                  const char* what) {
    ASSERT_TRUE(effect) << what;
    EXPECT_FLOAT_EQ(effect->AddRightFishPercent, fish) << what;
    EXPECT_FLOAT_EQ(effect->AddDamage, damage) << what;
    EXPECT_FLOAT_EQ(effect->AtackSpeedBonus, speed) << what;
}

// The screens show every value in hundredths; the fight takes the premium fish bonus in tenths and the attack speed
// as it stands. Both scales are the game's own, so neither may be "corrected" to the other.
TEST_F(LicenseEffectTest, TheScreensAndTheFightReadALevelOnTheirOwnScales) {
    const LicenseManager& licences = LicenseManager::Instance();
    Own(ELicense::NORMAL);
    ExpectEffect(licences.GetMyLicenseLevelEffect(kMap), 5, 3, 2, "normal, on screen");
    ExpectEffect(licences.GetMyLicenseIngameLevelEffect(kMap), 5, 3, 200, "normal, in the fight");
    Own(ELicense::PREMIUM);
    // Premium adds its settings to the row: fish 500 + 50 = 550 shows as 5.5, damage 300 + 100 as
    // 4, speed 200 + 20 as 2.2.
    ExpectEffect(licences.GetMyLicenseLevelEffect(kMap), 5.5f, 4, 2.2f, "premium, on screen");
    // Here the fish bonus is 500 / 100 + 50 / 10 = 10, and the speed stays the undivided 220.
    ExpectEffect(licences.GetMyLicenseIngameLevelEffect(kMap), 10, 4, 220, "premium, in the fight");

    EXPECT_FALSE(licences.GetLicenseLevelEffect(kMap, kLevel + 1)) << "a level without its row has no effect";
    LicenseManager::Instance().Init();
    EXPECT_FALSE(licences.IsPremiumLicense(kMap));
    EXPECT_FALSE(licences.GetMyLicenseLevelEffect(kMap));
}

}  // namespace
