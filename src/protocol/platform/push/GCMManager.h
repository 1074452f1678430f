#pragma once

#include <string>

#include "core/SingletonComponent.h"

class PushMessaging;

/// Keeps the device's push token, which the login request carries to the server.
class GCMManager : public SingletonComponent<GCMManager> {
public:
    /// Empty until a token has come.
    static std::string SaveRegisterId();
    void Registeration(const std::string& registerId);
    /// The world's service, a local one unless the platform has provided its own.
    static PushMessaging& Messaging();

private:
    void OnStart() override;
    void OnMessageReceived(const std::string& sender, const std::string& messageId);
};
