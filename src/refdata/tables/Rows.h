#pragma once

#include "refdata/tables/BattleRows.h"
#include "refdata/tables/ConfigRows.h"
#include "refdata/tables/EventRows.h"
#include "refdata/tables/FishRows.h"
#include "refdata/tables/PackRows.h"
#include "refdata/tables/QuestRows.h"
#include "refdata/tables/ShopRows.h"
#include "refdata/tables/TackleRows.h"
