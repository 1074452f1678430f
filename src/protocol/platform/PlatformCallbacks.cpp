/*
 * Queues calls in `Later` and runs from `OnFrame` those whose frame and time have come.
 */
#include "protocol/platform/PlatformCallbacks.h"

#include "base/time/Clock.h"

void PlatformCallbacks::Later(Callback<> call, TimeSpan delay) {
    PlatformCallbacks& self = Instance();
    self.m_pending.push_back({self.m_frame, Service<Clock>().Elapsed() + delay, std::move(call)});
}

void PlatformCallbacks::OnFrame() {
    ++m_frame;
    // A call may post more; those wait for the frame after.
    const TimeSpan now = Service<Clock>().Elapsed();
    std::vector<Pending> due;
    std::erase_if(m_pending, [&](Pending& each) {
        // A call posted at frame 5 stays while `m_frame` is 5 and may leave at 6, once its delay
        // is over.
        if (each.frame >= m_frame || each.due > now) return false;
        due.push_back(std::move(each));
        return true;
    });
    for (const Pending& each : due) each.call();
}
