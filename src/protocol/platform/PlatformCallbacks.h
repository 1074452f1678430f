#pragma once

#include <cstdint>
#include <vector>

#include "base/time/DateTime.h"
#include "core/SingletonComponent.h"

/// Hands the answers of the device's services to the game on a later frame, as the services themselves do.
class PlatformCallbacks : public SingletonComponent<PlatformCallbacks> {
public:
    /// Calls `call` on the next frame at the earliest, and not before `delay` has passed on the world's clock.
    static void Later(Callback<> call, TimeSpan delay = {});

private:
    struct Pending {
        uint64_t frame;
        TimeSpan due;
        Callback<> call;
    };

    void OnFrame() override;

    uint64_t m_frame = 0;
    std::vector<Pending> m_pending;
};
