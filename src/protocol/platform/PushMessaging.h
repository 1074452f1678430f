#pragma once

#include <string>

#include "base/Event.h"

/// The device's push-messaging service, which raises these on the main thread.
struct PushMessaging {
    Event<const std::string&> TokenReceived;
    /// The sender and the message's id.
    Event<const std::string&, const std::string&> MessageReceived;
};
