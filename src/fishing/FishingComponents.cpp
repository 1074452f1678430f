/*
 * Adds the fishing scene's component types to the component registry, which must happen before a
 * layout that names one of them is built.
 */
#include "fishing/FishingComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "fishing/GameController.h"
#include "fishing/LureEvents.h"
#include "fishing/controls/InputManager.h"
#include "fishing/scene/CameraView.h"
#include "fishing/scene/FishBase.h"
#include "fishing/scene/LodLine.h"
#include "fishing/scene/MapBase.h"

void RegisterFishing() {
    ComponentRegistry::Instance()
        .Add<GameController, InputManager, FishBase, LodLine, CameraView, MapBase, LureEvents>();
}
