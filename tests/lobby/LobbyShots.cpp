#include <cstdlib>

#include "core/UIManager.h"
#include "tests/lobby/LobbyFixture.h"

namespace {

// Writes the lobby's pictures where LOBBY_SHOTS names a folder; otherwise only plays the same road.
class LobbyShots : public LobbyFixture {
protected:
    void Shot(const std::string& name) {
        if (const char* folder = std::getenv("LOBBY_SHOTS"))
            engine.SaveScreenshot(std::string(folder) + "/" + name + ".png");
    }
};

TEST_F(LobbyShots, EachPage) {
    PlayToLobby();
    Shot("lobby-home");
    for (const auto& [page, name] : {std::pair{CommonDefine::eMainTabState::Fishing, "lobby-fishing"},
                                     {CommonDefine::eMainTabState::Battle, "lobby-battle"},
                                     {CommonDefine::eMainTabState::Shop, "lobby-shop"}}) {
        UIManager::Instance().MainTabChange(page);
        Play(1.5f);
        Shot(name);
    }
}

}  // namespace
