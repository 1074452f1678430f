#include <algorithm>

#include "messages/TackleMessages.h"
#include "sandbox/game/Desk.h"
#include "sandbox/game/News.h"
#include "sandbox/game/rules/Rules.h"

namespace sandbox {
namespace {

/// The client reads the licence after the answer, to refresh what the answer's popup left behind.
void UpgradeLicence(Player& player, const C2GSProtocol_UpgradePreminumLicenseReq& request,
                    GS2CProtocol_UpgradePreminumLicenseAck&) {
    player.TellAfterAnswer<&Account::licences>();
    auto& licences = player.account.licences;
    Require(licences.contains(request.LicenseID), EErrorCode::LICENSE_NOT_FOUND_LICENSE);
    Require(licences[request.LicenseID] != ELicense::PREMIUM, EErrorCode::LICENSE_ALREADY_PREMIUM);
    const CRefLicense& row = Found(player.realm.tables.FindRefLicense(request.LicenseID));
    player.Pay(static_cast<ECostType>(row.PremiunCostType), row.PremiumCostAmount);
    licences[request.LicenseID] = ELicense::PREMIUM;
    player.FillLicenceSlots(request.LicenseID);
}

/// Draws one choice, or a group's, for a filled slot; they wait in the account for the player to pick one.
void DrawLicenceAddOn(Player& player, const C2GSProtocol_DrawLicenseAddOnReq& request,
                      GS2CProtocol_DrawLicenseAddOnAck& ack) {
    Account& account = player.account;
    Require(account.licences.contains(request.LicenseID), EErrorCode::LICENSE_NOT_FOUND_LICENSE);
    const auto slots = account.licenceSlots.find(request.LicenseID);
    Require(slots != account.licenceSlots.end() && slots->second.contains(request.Slot), EErrorCode::INVALID);

    const Realm& realm = player.realm;
    const auto currency = static_cast<ECostType>(realm.LicenceConfig("License_Redraw_CostType"));
    player.Pay(currency,
               realm.LicenceConfig(request.IsTryOne ? "License_Redraw_CostAmount" : "License_Redraw_GroupCostAmount"));
    const int count = request.IsTryOne ? 1 : std::max(realm.LicenceConfig("License_Redraw_GroupAmount"), 1);
    account.licenceDraw = {.licence = request.LicenseID, .slot = request.Slot};
    for (int key = 1; key <= count; ++key) {
        const LicenceAddOn& choice = account.licenceDraw.choices[static_cast<uint8_t>(key)] =
            player.DrawLicenceAddOn(request.LicenseID);
        ack.DictAddOnInfo[static_cast<uint8_t>(key)] = DescribeAddOn(request.LicenseID, request.Slot, choice);
    }
}

/// The client sends no transaction, so the last draw is the one applied; choice 0 keeps what the slot holds.
void ApplyLicenceAddOn(Player& player, const C2GSProtocol_ApplyLicenseAddOnReq& request,
                       GS2CProtocol_ApplyLicenseAddOnAck&) {
    player.TellAfterAnswer<&Account::licences>();
    LicenceDraw& draw = player.account.licenceDraw;
    Require(draw.licence != 0, EErrorCode::LICENSE_NOT_FOUND_DRAW_ADDON);
    if (request.SequenceNum != 0) {
        const auto choice = draw.choices.find(request.SequenceNum);
        Require(choice != draw.choices.end(), EErrorCode::LICENSE_NOT_FOUND_DRAW_ADDON);
        player.account.licenceSlots[draw.licence][draw.slot] = choice->second;
    }
    draw = {};
}

}  // namespace

void AddLicenceRules(Desk& desk) {
    desk.Answer(UpgradeLicence);
    desk.Answer(DrawLicenceAddOn);
    desk.Answer(ApplyLicenceAddOn);
}

}  // namespace sandbox
