#pragma once

#include <filesystem>
#include <string>

class World;

/// How one run of the game is set up. The program fills it from its command line, the play-tester from its own.
struct GameOptions {
    /// The resource server's check address; empty takes the one in the settings.
    std::string resourceUrl;
};

/// Builds the main scene into a world that already holds its clock, random source, settings, user folders, device,
/// engine, `Transport` and `HttpClient`. From then on the engine's frames run the game from its title.
void StartGame(World& world, const GameOptions& options);
