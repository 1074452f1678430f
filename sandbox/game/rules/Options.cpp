/*
 * Copies the player's settings from each request into the account: consent, push level and test
 * groups.
 */
#include "sandbox/game/Desk.h"
#include "sandbox/game/rules/Rules.h"

namespace sandbox {
namespace {

void ChangeConsent(Player& player, const C2GSProtocol_ChangePlayerPrivacyPolicyReq& request,
                   GS2CProtocol_ChangePlayerPrivacyPolicyAck&) {
    Consent& consent = player.account.consent;
    // The choice on ads is taken whatever the policy, so it stands before the return.
    consent.targetedAds = request.IsAllowTargetedVideoAds;
    // Under a policy other than GDPR, the stored acceptance and age answer stay as they were.
    if (request.PolicyType != EPrivacyPolicyType::GDPR) return;
    consent.accepted = request.IsCheckPrivacyPolicy;
    consent.under16 = request.IsUnder16;
}

void ChangePushLevel(Player& player, const C2GSProtocol_ChangePushConfigLevelReq& request,
                     GS2CProtocol_ChangePushConfigLevelAck&) {
    player.account.pushLevel = request.PushConfigLevel;
}

void ChangeTestGroup(Player& player, const C2GSProtocol_ChangeABTestConfigReq& request,
                     GS2CProtocol_ChangeABTestConfigAck&) {
    // The first choice for an ID adds an entry; a later one replaces it.
    player.account.abGroups[request.ID] = request.GroupID;
}

}  // namespace

void AddOptionRules(Desk& desk) {
    desk.Answer(ChangeConsent);
    desk.Answer(ChangePushLevel);
    desk.Answer(ChangeTestGroup);
}

}  // namespace sandbox
