#include "protocol/platform/login/SignInServices.h"

#include <fmt/format.h>

#include "base/files/UserFolders.h"
#include "base/time/Clock.h"
#include "protocol/platform/login/LocalSignInService.h"

namespace {

/// The player that each stand-in signs in, so that a linked account can be told apart from another.
SignInUser StandInPlayer(EPlatform platform) {
    SignInUser user{.firstName = "Robin", .lastName = "Reed", .tokenExpiry = Service<Clock>().UtcNow().AddDays(60)};
    switch (platform) {
        case EPlatform::FACEBOOK: user.id = "local-social-1001"; break;
        case EPlatform::GOOGLE: user.id = "local-games-1001"; break;
        case EPlatform::APPLE:
            user.id = "local-account-1001";
            user.identityToken = "local-identity-token";
            user.nonce = "local-nonce";
            break;
        default: break;
    }
    return user;
}

}  // namespace

SignInService& SignInServices::For(EPlatform platform) {
    std::shared_ptr<SignInService>& service = m_services[platform];
    if (!service) {
        const std::string file = fmt::format("signin-{}.txt", static_cast<int>(platform));
        service = std::make_shared<LocalSignInService>(StandInPlayer(platform),
                                                       World::Current().Require<UserFolders>().data / file);
    }
    return *service;
}

void SignInServices::Provide(EPlatform platform, std::shared_ptr<SignInService> service) {
    m_services[platform] = std::move(service);
}
