#pragma once

#include <string>
#include <utility>
#include <vector>

/// The install-attribution service. What it is told stays on the device.
class Attribution {
public:
    struct Event {
        std::string token;
        std::vector<std::pair<std::string, std::string>> callbackParameters;
        double revenue = 0;
        std::string currency;
    };

    virtual ~Attribution() = default;

    virtual void Start(const std::string& appToken) = 0;
    virtual bool IsEnabled() const = 0;
    virtual void TrackEvent(Event event) = 0;
};

/// Keeps the events in a list, in order, for the machine's own use.
class LocalAttribution final : public Attribution {
public:
    void Start(const std::string& appToken) override { AppToken = appToken; }
    bool IsEnabled() const override { return !AppToken.empty(); }
    void TrackEvent(Event event) override { Tracked.push_back(std::move(event)); }

    std::string AppToken;
    std::vector<Event> Tracked;
};
