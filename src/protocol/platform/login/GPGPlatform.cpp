/*
 * Adapts the shared sign-in service to the provider interface and keeps no state of its own: login
 * state, id and name are asked of the service on every call, so they follow it without any
 * syncing.
 */
#include "protocol/platform/login/GPGPlatform.h"

#include "protocol/platform/login/SignInServices.h"

SignInService& GPGPlatform::Provider() { return SignInServices::Instance().For(EPlatform::GOOGLE); }

bool GPGPlatform::IsLoggedIn() const { return Provider().IsSignedIn(); }

std::string GPGPlatform::GetID() const { return Provider().User().id; }

std::string GPGPlatform::GetName() const { return Provider().User().firstName; }

// Reports success at once, without waiting for initialisation to finish, so true here does not
// mean that a player is signed in.
bool GPGPlatform::InitSdk(Done initCompleteDelegate) {
    if (!Provider().IsInitialised()) Provider().Initialise(nullptr);
    initCompleteDelegate(EPlatform::GOOGLE, true);
    return true;
}

void GPGPlatform::Login(Done loginCompleteDelegate, bool /*bLoadFriend*/) {
    if (IsLoggedIn()) return loginCompleteDelegate(EPlatform::GOOGLE, true);
    Provider().SignIn({}, [loginCompleteDelegate](SignInResult result) {
        loginCompleteDelegate(EPlatform::GOOGLE, result == SignInResult::Succeeded);
    });
}

void GPGPlatform::LogOut(Done LogOutCompleteDelegate) {
    if (IsLoggedIn()) Provider().SignOut();
    LogOutCompleteDelegate(EPlatform::GOOGLE, true);
}
