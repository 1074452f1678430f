#pragma once

#include <string>

#include "base/Event.h"

/// The device's push-messaging service, which raises these on the main thread.
class PushMessaging {
public:
    virtual ~PushMessaging() = default;

    /// Asks for the device's token, which comes with `TokenReceived` on a later frame.
    virtual void Register() = 0;

    Event<const std::string&> TokenReceived;
    /// The sender and the message's id.
    Event<const std::string&, const std::string&> MessageReceived;
};

/// A device that receives no pushes: it hands out a token of its own, the one it handed out before if it has one.
class LocalPushMessaging final : public PushMessaging, public Tracked {
public:
    void Register() override;
};
