#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Keeps secrets, such as an account's access key, out of the preferences. Read it with `Service<CredentialStore>()`.
class CredentialStore {
public:
    virtual ~CredentialStore() = default;

    virtual std::optional<std::string> Read(std::string_view name) = 0;
    /// False when the secret could not be kept.
    virtual bool Write(std::string_view name, std::string_view secret) = 0;
    virtual void Erase(std::string_view name) = 0;
};
