// The files that the game keeps for the player: preferences, credentials, the store's purchases, the kept sign-in
// and the settings that override the shipped ones. The first byte picks the file.
#include "base/World.h"
#include "base/files/Settings.h"
#include "engine/device/FileCredentialStore.h"
#include "engine/device/Preferences.h"
#include "protocol/platform/login/LocalSignInService.h"
#include "protocol/platform/store/LocalInAppStore.h"
#include "tests/fuzz/Fuzz.h"
#include "tests/fuzz/FuzzFolder.h"

void Fuzz(ByteView input) {
    if (input.empty()) return;
    const ByteView text = input.subspan(1);
    World world;
    switch (input[0] % 5) {
        case 0: {
            const Preferences preferences(FileOf("preferences.json", text));
            preferences.GetFloat("SoundSfx", 1);
            preferences.GetInt("keyofvibration_");
            preferences.GetLong("AccountPID");
            break;
        }
        case 1:
            FileOf("credentials.json", text);
            FileCredentialStore(FuzzFolder()).Read("ataccount");
            break;
        case 2: LocalInAppStore(FileOf("store-purchases.json", text)).Owned(); break;
        case 3: LocalSignInService({.id = "player"}, FileOf("sign-in", text)).User(); break;
        default: {
            // `./check fuzz` runs from the repository, where the shipped file lies.
            try {
                Settings settings = Settings::FromFile("content/settings.json");
                settings.OverrideFromFile(FileOf("settings.json", text));
            } catch (const std::runtime_error&) {
                // A broken settings file is told to the player; only a crash is a finding.
            }
        }
    }
}
