#pragma once

#include "engine/scene/FrameClock.h"

/// A stopwatch on real time. Pair every `Pause` with one `Resume`.
class IgnoreTimeScaleTimer {
public:
    void Play() {
        Stop();
        m_playing = true;
        m_start = Now();
    }
    void Stop() { *this = {}; }
    void Pause() { m_pausedAt = Now(); }
    void Resume() {
        if (m_pausedAt > 0) m_start += Now() - m_pausedAt;
    }

    bool IsPlaying() const { return m_playing; }
    /// Seconds since the start, less the pauses that have ended.
    float Elapsed() const { return m_playing ? static_cast<float>(Now() - m_start) : 0; }

private:
    static double Now() { return Time().UnscaledNow(); }

    bool m_playing = false;
    double m_start = 0;
    double m_pausedAt = 0;
};
