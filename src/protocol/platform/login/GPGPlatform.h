#pragma once

#include "protocol/platform/login/BasePlatform.h"

class SignInService;

/// Signs the player in to the device's games service.
class GPGPlatform final : public BasePlatform {
public:
    bool IsLoggedIn() const override;
    std::string GetID() const override;
    std::string GetName() const override;
    /// Calls back at once; the service comes up by itself.
    bool InitSdk(Done initCompleteDelegate) override;
    /// Signs in unless already signed in. `bLoadFriend` plays no part.
    void Login(Done loginCompleteDelegate, bool bLoadFriend) override;
    void LogOut(Done LogOutCompleteDelegate) override;

private:
    static SignInService& Provider();
};
