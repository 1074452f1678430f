#include "protocol/platform/push/GCMManager.h"

#include "base/Log.h"
#include "engine/device/Preferences.h"
#include "protocol/platform/push/PushMessaging.h"

namespace {

constexpr std::string_view kTokenPreference = "SaveRegisterId";

}  // namespace

PushMessaging& GCMManager::Messaging() {
    PushMessaging* provided = World::Current().Find<PushMessaging>();
    return provided ? *provided : World::Current().Emplace<PushMessaging, LocalPushMessaging>();
}

std::string GCMManager::SaveRegisterId() { return Preferences::Instance().GetString(kTokenPreference); }

void GCMManager::Registeration(const std::string& registerId) {
    Preferences::Instance().SetString(kTokenPreference, registerId);
}

void GCMManager::OnStart() {
    PushMessaging& messaging = Messaging();
    messaging.TokenReceived.Add(this, &GCMManager::Registeration);
    messaging.MessageReceived.Add(this, &GCMManager::OnMessageReceived);
    messaging.Register();
}

void GCMManager::OnMessageReceived(const std::string& sender, const std::string& messageId) {
    Log::Info("From: {}", sender);
    Log::Info("Message ID: {}", messageId);
}
