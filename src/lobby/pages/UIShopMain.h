#pragma once

#include "engine/scene/Component.h"

/// The lobby's shop page: the place behind the shop, which the bottom bar brings in over it.
class UIShopMain final : public Component {};
