#pragma once

#include <cstdint>

/// Game time in seconds, which moves once a frame. Scaled time obeys `Scale`; unscaled time does not.
class FrameClock {
public:
    static constexpr float kNominalFrame = 1.0f / 60;

    float Delta() const { return m_delta; }
    float UnscaledDelta() const { return m_unscaledDelta; }
    double Now() const { return m_now; }
    double UnscaledNow() const { return m_unscaledNow; }
    uint64_t Frame() const { return m_frame; }

    float Scale() const { return m_scale; }
    void SetScale(float scale) { m_scale = scale > 0 ? scale : 0; }

    /// Starts the next frame, `seconds` after the last.
    void Advance(float seconds) {
        // A stall slows the game down rather than making it jump.
        constexpr float kLongestFrame = 1.0f / 3;
        m_unscaledDelta = seconds > 0 ? seconds : kNominalFrame;
        m_delta = (m_unscaledDelta < kLongestFrame ? m_unscaledDelta : kLongestFrame) * m_scale;
        m_unscaledNow += m_unscaledDelta;
        m_now += m_delta;
        ++m_frame;
    }

private:
    float m_scale = 1;
    float m_delta = kNominalFrame;
    float m_unscaledDelta = kNominalFrame;
    double m_now = 0;
    double m_unscaledNow = 0;
    uint64_t m_frame = 0;
};

/// The current scene's clock.
FrameClock& Time();
