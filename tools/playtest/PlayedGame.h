#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "base/World.h"

class Engine;
class FileReplacementSeam;
class Storm;

/// How the play-tester runs the game: its own command line.
struct PlayOptions {
    /// A server to play against, on the real clock; empty starts a sandbox on the stepped clock.
    std::string resourceUrl;
    /// Empty takes a fresh folder for each run, so that each begins as a new player.
    std::filesystem::path dataDir;
    /// For the sandbox, such as "veteran,gdpr".
    std::string scenarios;
    uint64_t seed = 1;
    /// Watches the game's file replacements from the start, such as to kill it at one of them.
    std::shared_ptr<FileReplacementSeam> seam;
};

/// The real game off screen, in a world of its own, from its title on.
class PlayedGame {
public:
    /// Prepares the world and its services.
    explicit PlayedGame(const PlayOptions& options);
    ~PlayedGame();

    /// Builds the game's scene, which then runs from its title with each frame.
    void Start();

    Engine& GetEngine();
    /// One frame of the game, with what is due on the simulated network.
    void Frame();
    /// The faults of the game's own sandbox; none against a server that was given.
    Storm* GetStorm();
    /// Empty when the client's coins and gold bars are what the sandbox keeps for the player; else how they differ.
    std::string BalanceDifference();

private:
    struct Parts;

    /// Outlives the world, whose sockets lead into the sandbox.
    std::unique_ptr<Parts> m_parts;
    World m_world;
    std::string m_resourceUrl;
};
