#pragma once

#include "protocol/platform/login/BasePlatform.h"

class SignInService;
enum class SignInResult;

/// A provider whose sign-in comes with a proof for an authentication service; the proof goes to the credential store.
class ApplePlatform final : public BasePlatform {
public:
    bool IsSupport() const override { return m_isReady; }
    bool IsLoggedIn() const override { return m_bIsLogin; }
    std::string GetID() const override { return m_userID; }
    void InitData() override { Clear(); }
    void Clear();
    /// Prepares the sign-in; nothing is called back.
    bool InitSdk(Done initCompleteDelegate) override;
    /// Reports once, when the sign-in has ended.
    void Login(Done loginCompleteDelegate, bool bLoadFriend) override;
    void LogOut(Done /*LogOutCompleteDelegate*/) override {}

private:
    static SignInService& Provider();
    void OnSignIn(SignInResult result);

    bool m_isReady = false;
    bool m_bIsLogin = false;
    std::string m_userID;
    Done m_loginCompleteDelegate;
};
