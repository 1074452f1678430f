#include "fishing/LureEvents.h"

#include "fishing/GameController.h"
#include "fishing/LodLine.h"

void LureEvents::OnFishThrowAni() { GameController::Instance().GetLodLine()->OnFishThrowAni(); }
