#include "fishing/controls/GaugePatterns.h"

namespace {

constexpr int kFirstHoldLength = 300;
constexpr int kMiddleReleases = 6;

}  // namespace

void GaugePatterns::SetDragPattern() {
    const float m = m_MaxGaugeData;
    m_DIcGaugePattern.clear();
    m_DIcGaugeStopPattern.clear();
    // One wide swing, then the gauge keeps to the upper band.
    std::vector<cGaugePatternInfo> first{{0.1f * m, 0.9f * m, 2, 4}};
    first.insert(first.end(), kFirstHoldLength - 1, {0.65f * m, 0.85f * m, 2, 8});
    m_DIcGaugePattern[0] = std::move(first);
    m_DIcGaugePattern[1] = {{0.1f * m, 0.9f * m, 1, 3}, {0.1f * m, 0.9f * m, 1, 3}};
    // A steady climb to the top unless the player lets go.
    m_DIcGaugePattern[2] = {{0, 0, 2, 4}};

    // A sag, a wander in the lowest band, then a steady drop to zero.
    std::vector<cGaugePatternInfo> sink{{0.1f * m, 0.2f * m, 1.5f, 2}};
    sink.insert(sink.end(), kMiddleReleases, {0, 0.15f * m, 2, 4});
    sink.push_back({0, 0, 1.5f, 2});
    m_DIcGaugeStopPattern[0] = std::move(sink);
}
