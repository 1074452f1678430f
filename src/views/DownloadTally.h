#pragma once

#include <set>
#include <string>

/// Counts the bundles of one download that have finished, each once however often it reports, and says when all
/// have: exactly once for each `Start`.
class DownloadTally {
public:
    /// Begins a new download of `count` bundles, forgetting any that was going on.
    void Start(int count);
    /// A bundle's progress, 1 when it has finished. True at the report that completes the download.
    bool Report(const std::string& bundle, float progress);

    bool IsRunning() const { return m_total > 0; }
    /// The share of the download done, 0 to 1.
    float Fill() const { return m_fill; }
    int Finished() const { return static_cast<int>(m_counted.size()); }

private:
    int m_total = 0;
    float m_fill = 0;
    /// Finished for this start.
    std::set<std::string> m_counted;
    /// Finished since the last complete download: a late report of an earlier start does not count again.
    std::set<std::string> m_done;
};
