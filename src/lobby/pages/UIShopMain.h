#pragma once

#include "engine/scene/Component.h"

/// The lobby's shop page, which says that the shop is coming.
class UIShopMain final : public Component {};
