#pragma once

#include <map>
#include <vector>

/// One entry of a tension gauge pattern: the ranges from which a target and a speed are drawn.
struct cGaugePatternInfo {
    /// Gauge fill units; both 0 mean no target: the gauge keeps moving until the player changes hold and release.
    float m_TargetMin = 0;
    float m_TargetMax = 0;
    /// Seconds to cross the whole gauge.
    float m_SpeedMin = 1;
    float m_SpeedMax = 3;

    bool HasTarget() const { return m_TargetMin != 0 || m_TargetMax != 0; }
};

using GaugePatternSets = std::map<int, std::vector<cGaugePatternInfo>>;

/// The hold sets (keys 0, 1, 2) and the release set (key 0) of the tension gauge, for a gauge whose top is `maxGauge`.
struct GaugePatterns {
    explicit GaugePatterns(float maxGauge) : m_MaxGaugeData(maxGauge) { SetDragPattern(); }

    /// Builds both maps anew, with targets scaled to the gauge's full value.
    void SetDragPattern();

    float m_MaxGaugeData;
    GaugePatternSets m_DIcGaugePattern;
    GaugePatternSets m_DIcGaugeStopPattern;
};
