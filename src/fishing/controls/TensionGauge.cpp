/*
 * Moves a tension level toward randomly drawn targets and times how long it stays at either end.
 * `Step` runs `Hold` or `Release` by drag state; each asks `NeedsTarget`, may call `Draw` for a
 * new target and speed, then lets `Move` shift the level before the ends are checked. At most one
 * of `pattern` and `pattern2` is set. Both point into the lists of `patterns`, so those lists must
 * not change during a fight.
 */
#include "fishing/controls/TensionGauge.h"

#include "base/Random.h"
#include "base/World.h"

void TensionGauge::Start() {
    isStop = true;
    isFail = false;
    MinFailTime = MaxFailTime = 0;
    Amount = kMaxGauge / 2;
    pattern = pattern2 = nullptr;
    _speed = 0;
    gaugeTime = kSettleTime;
    isPlus = false;
}

void TensionGauge::NextHoldSet() {
    m_PatternDicIndex = (m_PatternDicIndex + 1) % static_cast<int>(patterns.m_DIcGaugePattern.size());
}

void TensionGauge::NextReleaseSet() {
    m_PatternStopDicIndex = (m_PatternStopDicIndex + 1) % static_cast<int>(patterns.m_DIcGaugeStopPattern.size());
}

bool TensionGauge::NeedsTarget(const cGaugePatternInfo* current) const {
    return !current || (isPlus && Amount >= m_PatternTime) || (!isPlus && Amount <= m_PatternTime);
}

// `m_PatternTime` holds a gauge level, not a time. Without a target it becomes 100 or -100, which
// the gauge cannot reach, so `NeedsTarget` stays false until the player switches sides.
void TensionGauge::Draw(const cGaugePatternInfo& entry, float noTarget, bool rising) {
    Random& random = Service<Random>();
    m_PatternTime = random.Range(entry.m_TargetMin, entry.m_TargetMax);
    _speed = random.Range(entry.m_SpeedMin, entry.m_SpeedMax);
    if (!entry.HasTarget()) {
        // The gauge keeps going until the player changes hold and release; the index stays.
        isPlus = rising;
        m_PatternTime = noTarget;
    } else {
        isPlus = m_PatternTime >= Amount;
        ++m_PatternIndex;
    }
}

void TensionGauge::Move(float dt) {
    if (_speed <= 0) return;
    Amount += (isPlus ? 1.0f : -1.0f) * dt / _speed * kMaxGauge;
}

void TensionGauge::Hold(float dt, float scaledDt) {
    if (NeedsTarget(pattern)) {
        pattern2 = nullptr;
        if (gaugeTime > 0) {
            isPlus = true;
            m_PatternTime = kNoTargetUp;
            _speed = kSettleSpeed;
        } else {
            if (!pattern) m_PatternIndex = 0;
            const auto& list = patterns.m_DIcGaugePattern.at(m_PatternDicIndex);
            // The set may have changed to one with a shorter list, so the index wraps before the
            // access.
            m_PatternIndex %= static_cast<int>(list.size());
            pattern = &list[m_PatternIndex];
            Draw(*pattern, kNoTargetUp, true);
            m_PatternIndex %= static_cast<int>(list.size());
        }
    }
    Move(dt);
    if (Amount >= kMaxGauge) {
        Amount = kMaxGauge;
        // The first frame at the top zeroes the timer and later ones add to it, so an earlier
        // touch does not count.
        if (isFail) {
            MaxFailTime += dt;
        } else {
            isFail = true;
            MaxFailTime = 0;
        }
    } else {
        isFail = false;
    }
    gaugeTime -= scaledDt;
}

void TensionGauge::Release(float dt) {
    gaugeTime = kSettleTime;
    if (NeedsTarget(pattern2)) {
        pattern = nullptr;
        if (!pattern2) m_PatternIndex = 0;
        const auto& list = patterns.m_DIcGaugeStopPattern.at(m_PatternStopDicIndex);
        m_PatternIndex %= static_cast<int>(list.size());
        pattern2 = &list[m_PatternIndex];
        Draw(*pattern2, kNoTargetDown, false);
        m_PatternIndex %= static_cast<int>(list.size());
    }
    Move(dt);
    if (Amount >= kMaxGauge) {
        // Letting go at the top clamps the gauge there without a timer.
        Amount = kMaxGauge;
    } else if (Amount <= 0) {
        Amount = 0;
        if (isFail) {
            MinFailTime += dt;
        } else {
            isFail = true;
            MinFailTime = 0;
        }
    } else {
        isFail = false;
    }
}

TensionGauge::Cue TensionGauge::Step(CommonDefine::DragStates state, float dt, float scaledDt) {
    using enum CommonDefine::DragStates;
    if (state == Fight) {
        Hold(dt, scaledDt);
        // `isStop` remembers the last side, so a lasting hold gives one `Pull`, not one a frame.
        if (isStop) {
            isStop = false;
            return Cue::Pull;
        }
    } else if (state == FightStop || state == FightReady) {
        Release(dt);
        if (!isStop) {
            isStop = true;
            return Cue::Untie;
        }
    }
    return Cue::None;
}
