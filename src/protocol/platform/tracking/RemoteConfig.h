#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "base/Callback.h"
#include "base/time/DateTime.h"

/// The remote-configuration service. Its answers come on a later frame.
class RemoteConfig {
public:
    enum class Source { Static, Default, Remote };
    struct Value {
        int64_t value = 0;
        Source source = Source::Static;
    };

    virtual ~RemoteConfig() = default;

    /// Whether the device has what the service needs.
    virtual void CheckDependencies(Callback<bool> done) = 0;
    virtual void SetDefaults(std::map<std::string, int64_t> defaults) = 0;
    /// Answers whether the fetch ran to its end.
    virtual void FetchAndActivate(Callback<bool> done) = 0;
    virtual Value GetValue(const std::string& key) const = 0;
};

/// Serves the values it was given as though they came from afar, after `FetchDelay`.
class LocalRemoteConfig final : public RemoteConfig, public Tracked {
public:
    void CheckDependencies(Callback<bool> done) override;
    void SetDefaults(std::map<std::string, int64_t> defaults) override { m_defaults = std::move(defaults); }
    void FetchAndActivate(Callback<bool> done) override;
    Value GetValue(const std::string& key) const override;

    /// What the far side holds.
    std::map<std::string, int64_t> Remote;
    TimeSpan FetchDelay;
    bool FetchFails = false;
    bool Available = true;

private:
    std::map<std::string, int64_t> m_defaults;
    std::map<std::string, int64_t> m_active;
};
