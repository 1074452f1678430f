#pragma once

#include <filesystem>

#include "protocol/platform/login/SignInService.h"

/// A provider that lives on this machine: it signs in the one player it was given, or cancels or fails as it is told.
class LocalSignInService final : public SignInService, public Tracked {
public:
    /// With a `file`, a sign-in lasts from one run to the next, as the providers' own do.
    explicit LocalSignInService(SignInUser user, std::filesystem::path file = {});

    void Initialise(Callback<bool> done) override;
    bool IsInitialised() const override { return m_initialised; }
    void SignIn(const std::vector<std::string>& permissions, Callback<SignInResult> done) override;
    void RefreshToken(Callback<bool> done) override;
    void SignOut() override { Keep(false); }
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
    /// What the last sign-in asked for.
    std::vector<std::string> Permissions;
    /// How many times the token was renewed.
    int Refreshes = 0;

private:
    void Keep(bool signedIn);

    std::filesystem::path m_file;
    bool m_initialised = false;
    bool m_signedIn = false;
};
