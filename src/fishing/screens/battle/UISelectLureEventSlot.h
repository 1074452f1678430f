#pragma once

#include "views/lures/UISelectLureBaseSlot.h"

/// The quest badge of a battle lure card. Its pop-up, the quests that name the fish, belongs to the event screens;
/// until they have one the badge only marks the fish and takes the slot's tap.
class UISelectLureEventSlot final : public UISelectLureBaseSlot {};
