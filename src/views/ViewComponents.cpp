#include "views/ViewComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "views/UIRewardItem.h"

void RegisterViews() { ComponentRegistry::Instance().Add<UIRewardItem>(); }
