#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "base/Event.h"
#include "base/time/DateTime.h"

class Texture;

/// How a sign-in with a provider ended.
enum class SignInResult { Succeeded, Cancelled, Failed };

/// The provider's account of the player, or of a friend.
struct SignInUser {
    std::string id;
    std::string firstName;
    std::string lastName;
    std::string email;
    /// When the provider's token stops being accepted.
    DateTime tokenExpiry;
    /// Proof of the sign-in for a provider that hands it on; empty where it has none.
    std::string identityToken;
    std::string nonce;
};

/// A friend as the provider lists them.
struct SignInFriend {
    std::string id;
    std::string firstName;
    bool installed = false;
};

/// One login provider of the device. Every answer comes on a later frame, on the main thread.
class SignInService {
public:
    virtual ~SignInService() = default;

    /// Always answers, with whether the provider is ready.
    virtual void Initialise(Callback<bool> done) = 0;
    virtual bool IsInitialised() const = 0;
    /// Asks for the read permissions named, where the provider has any.
    virtual void SignIn(const std::vector<std::string>& permissions, Callback<SignInResult> done) = 0;
    /// Renews the token of the signed-in player; answers whether one is signed in afterwards.
    virtual void RefreshToken(Callback<bool> done) = 0;
    virtual void SignOut() = 0;
    virtual bool IsSignedIn() const = 0;
    /// The signed-in player; empty fields when nobody is.
    virtual SignInUser User() const = 0;
    /// Looks up a player by id; false when the provider knows none.
    virtual void QueryUser(std::string id, Callback<bool, const SignInUser&> done) = 0;
    /// The signed-in player's friends, in the provider's order.
    virtual void QueryFriends(Callback<bool, const std::vector<SignInFriend>&> done) = 0;
    /// A player's picture; false, and no picture, when the provider has none.
    virtual void QueryPicture(std::string id, Callback<bool, std::shared_ptr<Texture>> done) = 0;

    /// The provider's own screens cover the game, or have left it.
    Event<bool> Covering;
};
