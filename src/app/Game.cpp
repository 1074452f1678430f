/*
 * Assembles the game inside a world that the caller has prepared. StartGame stores the resource
 * address, installs the prompts and the player's progress, registers the component types, connects
 * the features and then builds the scene. The scene holds the network managers, the fishing rig
 * and one object with the phase manager, whose children are the phases. Nothing here runs a frame:
 * control goes back to the caller, and the engine's loop takes it from there.
 */
#include "app/Game.h"

#include "app/AccountProgress.h"
#include "app/LobbyBinding.h"
#include "app/PopupPrompts.h"
#include "app/phases/PhaseBattle.h"
#include "app/phases/PhaseInitialize.h"
#include "app/phases/PhaseMainMenu.h"
#include "app/phases/PhaseSingleGame.h"
#include "app/phases/PhaseTitle.h"
#include "app/wiring/AccountWiring.h"
#include "app/wiring/FeatureWiring.h"
#include "app/wiring/FishingWiring.h"
#include "assets/AssetComponents.h"
#include "base/files/Settings.h"
#include "core/CoreComponents.h"
#include "core/PhaseManager.h"
#include "engine/content/AssetLibrary.h"
#include "engine/scene/ComponentRegistry.h"
#include "events/screens/EventScreens.h"
#include "fishing/FishingComponents.h"
#include "fishing/GameController.h"
#include "fishing/screens/FishingScreens.h"
#include "lobby/LobbyComponents.h"
#include "lobby/command/CommandScreens.h"
#include "lobby/settings/AccountLink.h"
#include "lobby/settings/LobbySettingScreens.h"
#include "lobby/title/TitleScreens.h"
#include "protocol/FishingNetwork.h"
#include "protocol/platform/push/GCMManager.h"
#include "protocol/platform/tracking/AdJustManager.h"
#include "quests/screens/QuestScreens.h"
#include "shop/screens/PackScreens.h"
#include "shop/screens/ShopScreens.h"
#include "tackle/screens/TackleScreens.h"
#include "views/ViewComponents.h"

namespace {

using Phase = CommonDefine::Phase;

// StartGame overrides the setting under this key, so it must match the key that the settings use.
constexpr std::string_view kResourceUrlSetting = "network.resourceUrl";
constexpr std::string_view kTitleMusic = "Sounds/MusicTitle";
constexpr std::string_view kLobbyMusic = "Sounds/MusicLobby";

// Runs before BuildMainScene, so the types are in the registry by the time the scene adds its
// components. The phases have no register function of their own and are added directly at the end.
void RegisterComponents() {
    RegisterCore();
    RegisterAssetComponents(ComponentRegistry::Instance());
    RegisterViews();
    RegisterTitleScreens();
    RegisterFishing();
    RegisterFishingScreens();
    RegisterLobby();
    RegisterLobbySettingScreens();
    RegisterCommandScreens();
    RegisterTackleScreens();
    RegisterShopScreens();
    RegisterPackScreens();
    RegisterEventScreens();
    RegisterQuestScreens();
    ComponentRegistry::Instance().Add<PhaseInitialize, PhaseTitle, PhaseMainMenu, PhaseSingleGame, PhaseBattle>();
}

/// The managers that talk to the servers wake first, so that the phases find them ready.
void BuildMainScene() {
    Scene& scene = Scene::Instance();
    scene.CreateObject("FishingNetwork").AddComponent<FishingNetwork>();
    scene.CreateObject("GCMManager").AddComponent<GCMManager>();
    scene.CreateObject("AdJustManager").AddComponent<AdJustManager>();
    // The fishing rig is there from the start, so that the place of the first lures loads behind the lobby.
    GameController::Instance();

    SceneObject& phases = scene.CreateObject("Phases");
    PhaseManager& manager = phases.AddComponent<PhaseManager>();
    // Only the title and the main menu get a music clip here; the other phases have no entry in
    // this list.
    manager.phaseInfo = {{.phase = Phase::Title, .bgmAudioClip = Resources().Load<AudioClip>(kTitleMusic)},
                         {.phase = Phase::MainMenu, .bgmAudioClip = Resources().Load<AudioClip>(kLobbyMusic)}};
    // Each phase sits on its own child of the object that carries the manager. A new phase needs a
    // child here and its type in RegisterComponents.
    phases.CreateChild("PhaseInitialize").AddComponent<PhaseInitialize>();
    phases.CreateChild("PhaseTitle").AddComponent<PhaseTitle>();
    phases.CreateChild("PhaseMainMenu").AddComponent<PhaseMainMenu>();
    phases.CreateChild("PhaseSingleGame").AddComponent<PhaseSingleGame>();
    phases.CreateChild("PhaseBattle").AddComponent<PhaseBattle>();
}

}  // namespace

void StartGame(World& world, const GameOptions& options) {
    // An empty option leaves the stored address in force.
    if (!options.resourceUrl.empty()) world.Require<Settings>().Override(kResourceUrlSetting, options.resourceUrl);
    // Both are stored under their base types, so code that asks the world for PlayerPrompts or
    // PlayerProgress does not depend on these classes.
    world.Emplace<PlayerPrompts, PopupPrompts>();
    world.Emplace<PlayerProgress, AccountProgress>();
    RegisterComponents();
    BindLobbyBars(world);
    WireAccount();
    WireFeatures();
    WireAccountLinking();
    BuildMainScene();
    // The fishing wiring comes after the scene, unlike the other wiring, so the fishing rig made
    // in BuildMainScene already exists here.
    WireFishing();
}
