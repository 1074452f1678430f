/*
 * Looks up the controller's line at each throw event, keeping no reference.
 */
#include "fishing/LureEvents.h"

#include "fishing/GameController.h"
#include "fishing/scene/LodLine.h"

void LureEvents::OnFishThrowAni() { GameController::Instance().GetLodLine()->OnFishThrowAni(); }
