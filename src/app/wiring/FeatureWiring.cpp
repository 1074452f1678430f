/*
 * Runs the ten features' wiring functions one after another; WireFishing is not among them,
 * because it has to be called once the main scene is built.
 */
#include "app/wiring/FeatureWiring.h"

#include "app/wiring/BattleWiring.h"
#include "app/wiring/EventWiring.h"
#include "app/wiring/GiftWiring.h"
#include "app/wiring/PlatformWiring.h"
#include "app/wiring/QuestWiring.h"
#include "app/wiring/SettingsWiring.h"
#include "app/wiring/ShopWiring.h"
#include "app/wiring/StorageWiring.h"
#include "app/wiring/TackleWiring.h"
#include "app/wiring/TutorialWiring.h"

void WireFeatures() {
    WireTackle();
    WireBattle();
    WireEvents();
    WireQuestScreens();
    WireTutorial();
    WirePlatform();
    WireShop();
    WireGiftPopups();
    WireSettings();
    WireStorage();
}
