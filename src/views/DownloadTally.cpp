#include "views/DownloadTally.h"

void DownloadTally::Start(int count) {
    m_total = count;
    m_fill = 0;
    m_finished.clear();
}

bool DownloadTally::Report(const std::string& bundle, float progress) {
    if (!IsRunning() || m_finished.contains(bundle)) return false;
    const float done = static_cast<float>(m_finished.size());
    if (progress < 1) {
        m_fill = (done + progress) / static_cast<float>(m_total);
        return false;
    }
    m_finished.insert(bundle);
    m_fill = static_cast<float>(m_finished.size()) / static_cast<float>(m_total);
    if (Finished() < m_total) return false;
    m_total = 0;
    return true;
}
