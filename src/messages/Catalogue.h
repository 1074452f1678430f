#pragma once

// Every record of the game. Where one feature's header is enough, include that.

#include "messages/AccountMessages.h"
#include "messages/BattleMessages.h"
#include "messages/EventMessages.h"
#include "messages/FishingMessages.h"
#include "messages/PackMessages.h"
#include "messages/QuestMessages.h"
#include "messages/RankingMessages.h"
#include "messages/RewardMessages.h"
#include "messages/ShopMessages.h"
#include "messages/TackleMessages.h"
