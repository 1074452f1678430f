/*
 * Forwards calls to the quest and shop singletons and keeps no state, so a query reads the quest
 * manager's current value.
 */
#include "tackle/screens/LureRoutes.h"

#include "quests/QuestManager.h"
#include "shop/ShopManager.h"

int LureRoutes::QuestFish() { return QuestManager::Instance().QuestFishID; }

int LureRoutes::QuestMap() { return QuestManager::Instance().QuestMapID; }

void LureRoutes::OpenQuestPopup(bool isClickClose) { QuestManager::Instance().OpenQuestPopup(isClickClose); }

void LureRoutes::OpenCoinShop() { ShopManager::Instance().OnShopOpen(ESectionType::COIN_SHOP, 0); }
