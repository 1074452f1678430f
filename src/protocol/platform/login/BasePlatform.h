#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "messages/Enums.h"

/// A login provider, attached to the platform manager's object. The base stands for a provider this build lacks.
class BasePlatform : public Component {
public:
    /// Carries the provider's own platform and whether it succeeded.
    using Done = Callback<EPlatform, bool>;

    virtual bool IsSupport() const { return false; }
    virtual bool IsLoggedIn() const { return false; }
    virtual std::string GetID() const { return {}; }
    virtual std::string GetName() const { return {}; }
    virtual std::string GetLastName() const { return {}; }
    virtual void InitData() {}
    /// False when no answer will come.
    virtual bool InitSdk(Done /*initCompleteDelegate*/) { return true; }
    virtual void Login(Done /*loginCompleteDelegate*/, bool /*bLoadFriend*/) {}
    virtual void LogOut(Done /*LogOutCompleteDelegate*/) {}
};
