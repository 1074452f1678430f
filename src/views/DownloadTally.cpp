/*
 * Turns bundle reports into a fill share and one completion signal, after which reports are
 * ignored until the next Start.
 */
#include "views/DownloadTally.h"

void DownloadTally::Start(int count) {
    m_total = count;
    m_fill = 0;
    m_counted.clear();
}

bool DownloadTally::Report(const std::string& bundle, float progress) {
    if (!IsRunning() || m_done.contains(bundle)) return false;
    const float total = static_cast<float>(m_total);
    if (progress < 1) {
        // With one of four bundles finished and another at 0.5, the fill is 1.5 / 4 = 0.375.
        m_fill = (static_cast<float>(Finished()) + progress) / total;
        return false;
    }
    m_done.insert(bundle);
    m_counted.insert(bundle);
    m_fill = static_cast<float>(Finished()) / total;
    if (Finished() < m_total) return false;
    m_total = 0;
    m_done.clear();
    return true;
}
