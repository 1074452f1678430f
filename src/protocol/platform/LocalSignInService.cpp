/*
 * Answers through `PlatformCallbacks::Later`, so a caller's `done` runs on a later frame and never
 * inside the call that asked.
 */
#include "protocol/platform/LocalSignInService.h"

#include "protocol/platform/PlatformCallbacks.h"

void LocalSignInService::Initialise(Callback<bool> done) {
    PlatformCallbacks::Later([this, done] {
        m_initialised = true;
        done(true);
    });
}

void LocalSignInService::SignIn(Callback<SignInResult> done) {
    PlatformCallbacks::Later([this, done] {
        // `Outcome` is read when the answer runs, so a change made after `SignIn` was called still
        // counts. A result other than `Succeeded` also ends an earlier sign-in.
        m_signedIn = Outcome == SignInResult::Succeeded;
        done(Outcome);
    });
}

void LocalSignInService::RefreshToken(Callback<bool> done) {
    PlatformCallbacks::Later([this, done] {
        if (m_signedIn) ++Refreshes;
        done(m_signedIn);
    });
}

void LocalSignInService::QueryUser(std::string id, Callback<bool, const SignInUser&> done) {
    PlatformCallbacks::Later([this, id = std::move(id), done] {
        // The player is matched before the friends, signed in or not. A friend's answer fills in
        // only the id and first name.
        if (id == Player.id) return done(true, Player);
        for (const SignInFriend& each : Friends) {
            if (each.id == id) return done(true, SignInUser{.id = each.id, .firstName = each.firstName});
        }
        done(false, SignInUser{});
    });
}

void LocalSignInService::QueryFriends(Callback<bool, const std::vector<SignInFriend>&> done) {
    PlatformCallbacks::Later([this, done] {
        if (!m_signedIn) return done(false, {});
        done(true, Friends);
    });
}

void LocalSignInService::QueryPicture(std::string /*id*/, Callback<bool, std::shared_ptr<Texture>> done) {
    PlatformCallbacks::Later([done] { done(false, nullptr); });
}
