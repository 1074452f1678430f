#include "messages/TackleMessages.h"
#include "sandbox/game/Desk.h"
#include "sandbox/game/rules/Rules.h"

namespace sandbox {
namespace {

void UseLure(Player& player, const C2GSProtocol_UseLureReq& request, GS2CProtocol_UseLureAck&) {
    Require(!player.OwnedLure(request.LureID).inUse, EErrorCode::LURE_ALREADY_USING_LURE);
    for (auto& [fish, lure] : player.account.lures) lure.inUse = fish == request.LureID;
}

void LevelUpLure(Player& player, const C2GSProtocol_LevelUpLureReq& request, GS2CProtocol_LevelUpLureAck&) {
    Lure& lure = player.OwnedLure(request.LureID);
    const CRefFish& fish = Found(player.realm.tables.FindRefFish(request.LureID));
    const CRefLureLevel& next =
        Found(player.FindLureLevel(fish, lure.level + 1), EErrorCode::LURE_CANT_LEVELUP_MAX_LEVEL);
    Require(lure.cards >= next.UpgradeCardAmount, EErrorCode::LURE_CANT_LEVELUP_NOT_ENOUGH_COUNT);
    player.Pay(ECostType::COIN, next.UpgradeCoinAmount);
    lure.cards -= next.UpgradeCardAmount;
    lure.level = next.Level;
    player.AddExperience(next.EXP);
}

void UpgradeLicence(Player& player, const C2GSProtocol_UpgradePreminumLicenseReq& request,
                    GS2CProtocol_UpgradePreminumLicenseAck&) {
    auto& licences = player.account.licences;
    Require(licences.contains(request.LicenseID), EErrorCode::LICENSE_NOT_FOUND_LICENSE);
    Require(licences[request.LicenseID] != ELicense::PREMIUM, EErrorCode::LICENSE_ALREADY_PREMIUM);
    const CRefLicense& row = Found(player.realm.tables.FindRefLicense(request.LicenseID));
    player.Pay(static_cast<ECostType>(row.PremiunCostType), row.PremiumCostAmount);
    licences[request.LicenseID] = ELicense::PREMIUM;
}

}  // namespace

void AddTackleRules(Desk& desk) {
    desk.Answer(UseLure);
    desk.Answer(LevelUpLure);
    desk.Answer(UpgradeLicence);
}

}  // namespace sandbox
