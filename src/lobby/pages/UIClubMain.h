#pragma once

#include "engine/scene/Component.h"

/// The lobby's club page. The club is not open yet, so the page is empty and its tab says so.
class UIClubMain final : public Component {};
