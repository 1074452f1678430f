#pragma once

#include "base/files/Files.h"
#include "protocol/CNetworkManager.h"
#include "protocol/FishingNetwork.h"
#include "protocol/PlayerPrompts.h"
#include "sandbox/Sandbox.h"
#include "sandbox/wire/Loopback.h"
#include "tests/support/EngineFixture.h"

/// The client and a sandbox with the packed content, joined by a simulated network on the stepped clock.
class ConnectedFixture : public EngineFixture {
protected:
    /// Notes what the player would see.
    struct Prompts final : PlayerPrompts {
        void Block() override { blocked = true; }
        void BlockAndDarken(float limit, float) override {
            blocked = true;
            timeLimit = limit;
        }
        void Unblock() override { blocked = false; }
        void ShowError(EErrorCode code, Callback<>) override { errors.push_back(code); }
        void ShowDisconnected(Callback<>) override { disconnected = true; }
        bool IsDisconnectedShown() const override { return disconnected; }
        void ShowReconnecting(bool) override {}

        bool blocked = false;
        bool disconnected = false;
        /// That of the last blocker with a dark backing.
        float timeLimit = -1;
        std::vector<EErrorCode> errors;
    };

    ConnectedFixture() {
        wire->AddServer(sandbox::Sandbox::kBattlePath, servers.battleServer);
        world.Provide<Transport>(wire);
        world.Provide<HttpClient>(wire);
    }

    static CNetworkManager& Net() { return CNetworkManager::Instance(); }

    /// Opens a session, on which the client then logs in.
    void Connect() {
        FishingNetwork::Instance().Connect("ws://sandbox", false);
        Wait(1);
    }
    void Wait(float seconds) {
        for (; seconds > 0; seconds -= FrameClock::kNominalFrame) {
            Step();
            wire->Pump();
        }
    }

    Prompts& prompts = world.Emplace<PlayerPrompts, Prompts>();
    sandbox::Sandbox& servers =
        world.Emplace<sandbox::Sandbox>(sandbox::SandboxOptions{.contentFolder = ContentFolder()}, settings, clock);
    std::shared_ptr<sandbox::Loopback> wire =
        std::make_shared<sandbox::Loopback>(servers.server, servers.resources, clock);
};
