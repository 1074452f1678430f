/*
 * Binds platform identities to accounts and tells which account an identity belongs to. Both
 * answers start from FindOwner, which gives a copy of the owning account, or nothing for a free
 * identity. CheckLink only reports that owner, while Link binds a free identity to the player,
 * takes over a name and issues an access key for the account that holds the identity.
 */
#include "messages/RewardMessages.h"
#include "sandbox/game/Desk.h"
#include "sandbox/game/rules/Rules.h"

namespace sandbox {
namespace {

/// The account that a provider's identity belongs to. The stand-in providers prove nothing, so the name is believed.
std::optional<Account> FindOwner(Realm& realm, EPlatform platform, const std::string& identity) {
    Require(!identity.empty(), EErrorCode::INVALID);
    if (const auto pid = realm.accounts.FindLink(platform, identity)) return realm.accounts.Find(*pid);
    if (!realm.scenarios.Has("linked-elsewhere")) return std::nullopt;

    // With `linked-elsewhere`, a free identity gets a veteran account of its own on the spot,
    // linked and saved so that a later lookup can find the same one.
    Player other = Player::Create(realm);
    other.MakeVeteran();
    realm.accounts.Link(other.account, platform, identity);
    realm.accounts.Save(other.account);
    return other.account;
}

void CheckLink(Player& player, const C2GSProtocol_CheckInterlockedPlatformReq& request,
               GS2CProtocol_CheckInterlockedPlatformAck& ack) {
    ack.PlatformType = request.PlatformType;
    const auto owner = FindOwner(player.realm, request.PlatformType, request.PlatformID);
    Require(owner.has_value(), EErrorCode::PLATFORM_NOT_EXISTS_INTERLOCKED_PLATFORM);
    ack.PID = owner->pid;
    ack.Level = owner->standing.level;
    ack.Coin = owner->standing.coins;
    ack.GoldBar = owner->standing.goldBars;
}

/// A player signed in to the social network goes by the first name given there, as the client shows it.
void TakeName(Account& account, const C2GSProtocol_InterlockPlatformReq& request) {
    if (request.PlatformType == EPlatform::FACEBOOK && !request.FirstName.empty()) account.name = request.FirstName;
}

void Link(Player& player, const C2GSProtocol_InterlockPlatformReq& request, GS2CProtocol_InterlockPlatformAck& ack) {
    ack.PlatformType = request.PlatformType;
    auto owner = FindOwner(player.realm, request.PlatformType, request.PlatformID);
    // Only a free identity makes a new link, and only if the player has none for that platform
    // yet.
    if (!owner) {
        Require(!player.account.links.contains(request.PlatformType),
                EErrorCode::PLATFORM_ALREADY_INTERLOCKED_PLATFORM);
        player.realm.accounts.Link(player.account, request.PlatformType, request.PlatformID);
    }
    // The owner is a copy, so a name given to another account is lost unless that copy is saved;
    // the player's own name goes straight into the live account.
    if (owner && owner->pid != player.account.pid) {
        TakeName(*owner, request);
        player.realm.accounts.Save(*owner);
    } else {
        TakeName(player.account, request);
    }
    ack.InterlockedPID = owner ? owner->pid : player.account.pid;
    ack.AccessKey = player.realm.accounts.IssueAccessKey(ack.InterlockedPID);
}

}  // namespace

void AddLinkingRules(Desk& desk) {
    desk.Answer(CheckLink);
    desk.Answer(Link);
}

}  // namespace sandbox
