#pragma once

#include <string>
#include <utility>
#include <vector>

/// The analytics service and the crash reporter. What they are told stays on the device.
class Analytics {
public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    virtual ~Analytics() = default;

    virtual void SetUserId(const std::string& id) = 0;
    virtual void LogEvent(const std::string& name, const Parameters& parameters) = 0;
    virtual void SetUserProperty(const std::string& key, const std::string& value) = 0;
    /// The player whom a crash report would name.
    virtual void SetCrashUserId(const std::string& id) = 0;
};

/// Keeps everything in memory, in order, for the machine's own use.
class LocalAnalytics final : public Analytics {
public:
    struct Logged {
        std::string name;
        Parameters parameters;
    };

    void SetUserId(const std::string& id) override { UserId = id; }
    void LogEvent(const std::string& name, const Parameters& parameters) override {
        Events.push_back({name, parameters});
    }
    void SetUserProperty(const std::string& key, const std::string& value) override {
        Properties.emplace_back(key, value);
    }
    void SetCrashUserId(const std::string& id) override { CrashUserId = id; }

    std::string UserId;
    std::string CrashUserId;
    std::vector<Logged> Events;
    Parameters Properties;
};
