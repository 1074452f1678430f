#pragma once

#include <map>
#include <memory>

#include "base/World.h"
#include "messages/Enums.h"
#include "protocol/platform/login/SignInService.h"

/// The device's login providers by platform. A platform that none was given for gets a local stand-in.
class SignInServices : public Singleton<SignInServices> {
public:
    SignInService& For(EPlatform platform);
    /// Makes `service` the provider of `platform`; a test keeps the pointer to steer it.
    void Provide(EPlatform platform, std::shared_ptr<SignInService> service);

private:
    std::map<EPlatform, std::shared_ptr<SignInService>> m_services;
};
