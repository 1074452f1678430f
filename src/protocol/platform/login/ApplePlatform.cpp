/*
 * Runs a sign-in whose success depends on a complete proof. InitSdk must come first, because Login
 * answers false until it has run; Login then keeps the caller's callback in a member and hands the
 * service OnSignIn, which checks the answer, stores the proof and calls that callback. Provider
 * state is read through the shared service, while the login flag and user id are kept here.
 */
#include "protocol/platform/login/ApplePlatform.h"

#include "engine/device/CredentialStore.h"
#include "protocol/platform/login/SignInServices.h"

namespace {

constexpr std::string_view playerprefs_user_id = "playerprefs_user_id";
constexpr std::string_view playerprefs_token_id = "playerprefs_token_id";
constexpr std::string_view playerprefs_nonce = "playerprefs_nonce";

}  // namespace

SignInService& ApplePlatform::Provider() { return SignInServices::Instance().For(EPlatform::APPLE); }

// Resets the session fields only: the stored credentials and m_isReady stay, so Login works again
// without another InitSdk.
void ApplePlatform::Clear() {
    m_bIsLogin = false;
    m_userID.clear();
}

bool ApplePlatform::InitSdk(Done /*initCompleteDelegate*/) {
    if (!Provider().IsInitialised()) Provider().Initialise(nullptr);
    m_isReady = true;
    return true;
}

void ApplePlatform::Login(Done loginCompleteDelegate, bool /*bLoadFriend*/) {
    if (!m_isReady) return loginCompleteDelegate(EPlatform::APPLE, false);
    m_loginCompleteDelegate = std::move(loginCompleteDelegate);
    Provider().SignIn({}, {this, &ApplePlatform::OnSignIn});
}

void ApplePlatform::OnSignIn(SignInResult result) {
    const SignInUser user = Provider().User();
    m_userID = user.id;
    // The sign-in counts only with its proof; it is stored and reported once, when it is complete.
    if (result != SignInResult::Succeeded || user.identityToken.empty() || user.nonce.empty()) {
        return m_loginCompleteDelegate(EPlatform::APPLE, false);
    }
    // The proof is written before the callback runs, so a caller told of success can already read
    // all three entries.
    CredentialStore& credentials = Service<CredentialStore>();
    credentials.Write(playerprefs_user_id, user.id);
    credentials.Write(playerprefs_token_id, user.identityToken);
    credentials.Write(playerprefs_nonce, user.nonce);
    m_bIsLogin = true;
    m_loginCompleteDelegate(EPlatform::APPLE, true);
}
