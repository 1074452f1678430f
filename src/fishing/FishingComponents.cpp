#include "fishing/FishingComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "fishing/CameraView.h"
#include "fishing/FishBase.h"
#include "fishing/GameController.h"
#include "fishing/InputManager.h"
#include "fishing/LodLine.h"
#include "fishing/LureEvents.h"
#include "fishing/MapBase.h"

void RegisterFishing() {
    ComponentRegistry::Instance()
        .Add<GameController, InputManager, FishBase, LodLine, CameraView, MapBase, LureEvents>();
}
