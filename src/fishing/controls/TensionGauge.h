#pragma once

#include "core/CommonDefine.h"
#include "fishing/controls/GaugePatterns.h"

/// The player's side of a fight: the tension that climbs toward drawn targets while the player holds and sinks while
/// they let go, and how long it has stayed at the top or at zero. The fishing screen shows it and steps it each frame.
class TensionGauge {
public:
    /// The top of the gauge, in fill units.
    static constexpr float kMaxGauge = 0.24f;
    /// How long a new hold rises toward no target before its first entry is drawn.
    static constexpr float kSettleTime = 0.5f;
    /// Seconds to cross the gauge while settling.
    static constexpr float kSettleSpeed = 4;
    static constexpr float kNoTargetUp = 100;
    static constexpr float kNoTargetDown = -100;

    /// What the rod should show after a step.
    enum class Cue { None, Pull, Untie };

    GaugePatterns patterns{kMaxGauge};

    /// A new fight: half tension, at rest.
    void Start();
    /// One frame in the given drag state; `dt` is unscaled and `scaledDt` scaled frame time.
    Cue Step(CommonDefine::DragStates state, float dt, float scaledDt);
    /// A release: the next hold uses the next hold set.
    void NextHoldSet();
    /// The finger went back above the pull line: the next release uses the next release set.
    void NextReleaseSet();

    bool IsLineCut(float limit) const { return MaxFailTime >= limit; }
    bool IsFishRun(float limit) const { return MinFailTime >= limit; }

    float Amount = 0;
    bool isStop = true;
    bool isFail = false;
    float MinFailTime = 0;
    float MaxFailTime = 0;
    float _speed = 0;
    const cGaugePatternInfo* pattern = nullptr;
    const cGaugePatternInfo* pattern2 = nullptr;
    float gaugeTime = kSettleTime;
    bool isPlus = false;
    /// Shared by the hold and release lists; press and release restart it.
    int m_PatternIndex = 0;
    int m_PatternDicIndex = 0;
    int m_PatternStopDicIndex = 0;
    float m_PatternTime = 0;

private:
    bool NeedsTarget(const cGaugePatternInfo* current) const;
    void Draw(const cGaugePatternInfo& entry, float noTarget, bool rising);
    void Move(float dt);
    void Hold(float dt, float scaledDt);
    void Release(float dt);
};
