#pragma once

#include "engine/scene/Component.h"

/// The lobby's home page, which greets the player; the event list comes to it with the events.
class UIHomeMain final : public Component {};
