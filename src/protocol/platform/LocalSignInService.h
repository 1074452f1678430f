#pragma once

#include "protocol/platform/SignInService.h"

/// A provider that lives on this machine: it signs in the one player it was given, or cancels or fails as it is told.
class LocalSignInService final : public SignInService {
public:
    explicit LocalSignInService(SignInUser user) : Player(std::move(user)) {}

    void Initialise(Callback<bool> done) override;
    bool IsInitialised() const override { return m_initialised; }
    void SignIn(Callback<SignInResult> done) override;
    void RefreshToken(Callback<bool> done) override;
    void SignOut() override { m_signedIn = false; }
    bool IsSignedIn() const override { return m_signedIn; }
    SignInUser User() const override { return m_signedIn ? Player : SignInUser{}; }
    void QueryUser(std::string id, Callback<bool, const SignInUser&> done) override;
    void QueryFriends(Callback<bool, const std::vector<SignInFriend>&> done) override;
    /// This machine keeps no pictures of players.
    void QueryPicture(std::string id, Callback<bool, std::shared_ptr<Texture>> done) override;

    /// What the next sign-ins end in.
    SignInResult Outcome = SignInResult::Succeeded;
    SignInUser Player;
    std::vector<SignInFriend> Friends;
    /// How many times the token was renewed.
    int Refreshes = 0;

private:
    bool m_initialised = false;
    bool m_signedIn = false;
};
