#include "protocol/platform/push/PushMessaging.h"

#include <fmt/format.h>

#include "base/Random.h"
#include "protocol/platform/PlatformCallbacks.h"
#include "protocol/platform/push/GCMManager.h"

void LocalPushMessaging::Register() {
    std::string token = GCMManager::SaveRegisterId();
    if (token.empty()) token = fmt::format("local-{:016x}", Service<Random>().Next());
    PlatformCallbacks::Later({this, [this, token] { TokenReceived(token); }});
}
