#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/World.h"

class Engine;
class FileReplacementSeam;
class Storm;
namespace sandbox {
class Sandbox;
struct Account;
}  // namespace sandbox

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
    /// What the random steps lean towards, as `ScriptPlayer::LeanTo` says.
    std::vector<std::string> leanings;
};

/// The real game off screen, in a world of its own, from its title on.
///
/// Several may play at once, each a player of its own: the first runs the sandbox, and the others, its guests, play
/// against it. Each keeps its own stepped clock, and all move on together, a frame at a time.
class PlayedGame {
public:
    /// Prepares the world and its services. A guest plays against its host's sandbox, or the same server, and keeps
    /// its data in a folder of its own; the host must outlive it.
    explicit PlayedGame(const PlayOptions& options, PlayedGame* host = nullptr);
    ~PlayedGame();

    /// Builds the game's scene, which then runs from its title with each frame.
    void Start();

    World& GetWorld() { return m_world; }
    Engine& GetEngine();
    /// One frame of the game alone; its world must be the current one.
    void Step();
    /// What is due on the simulated network and in the storm, for every player; only the host has any.
    void Pump();
    /// The faults of the sandbox; none against a server that was given.
    Storm* GetStorm();
    /// The sandbox that the game plays against, its host's for a guest; none against a server that was given.
    sandbox::Sandbox* GetSandbox();
    /// Empty when the client's coins and gold bars, lures and boosters are what the sandbox keeps for the player; else
    /// how they differ.
    std::string BalanceDifference();

private:
    struct Parts;

    static std::string ItemDifference(const sandbox::Account& kept);

    /// Outlives the world, whose sockets lead into the sandbox.
    std::unique_ptr<Parts> m_parts;
    World m_world;
    std::string m_resourceUrl;
    PlayedGame* m_host;
};
