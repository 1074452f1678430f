#pragma once

#include <string>

#include "core/SingletonComponent.h"

/// Keeps the device's push token, which the login request carries to the server.
class GCMManager : public SingletonComponent<GCMManager> {
public:
    /// Empty until a token has come.
    static std::string SaveRegisterId();
    void Registeration(const std::string& registerId);

private:
    void OnStart() override;
    void OnMessageReceived(const std::string& sender, const std::string& messageId);
};
