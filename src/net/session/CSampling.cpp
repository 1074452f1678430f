/*
 * Keeps a sliding window of integers, oldest at the front, and averages it without its outliers.
 * `GetValue` calls `GetAvg` and `GetSTDDEV` under the lock that they take again, so the mutex has
 * to be recursive.
 */
#include "net/session/CSampling.h"

#include <numeric>

#include "base/text/Rounding.h"

void CSampling::Regist(int item) {
    const std::scoped_lock lock(m_mutex);
    m_sample.push_back(item);
    if (m_sample.size() > m_capacity) m_sample.pop_front();
}

void CSampling::Clear() {
    const std::scoped_lock lock(m_mutex);
    m_sample.clear();
}

int CSampling::GetValue(int& stddev) const {
    const std::scoped_lock lock(m_mutex);
    const double avg = GetAvg();
    stddev = Truncate(GetSTDDEV(avg));
    int64_t sum = 0;
    int64_t count = 0;
    for (const int value : m_sample) {
        // The deviation is already cut to an integer: 10, 10, 10, 50 have mean 20 and deviation
        // 17.3, so 3 to 37 counts and the result is 10.
        if (value < avg - stddev || value > avg + stddev) continue;
        sum += value;
        ++count;
    }
    // The count can be 0 without an empty sample: 1 and 2 have mean 1.5 and deviation 0.5, cut to
    // 0, and neither equals 1.5.
    return count > 0 ? static_cast<int>(sum / count) : Truncate(avg);
}

double CSampling::GetAvg() const {
    const std::scoped_lock lock(m_mutex);
    if (m_sample.empty()) return 0;
    return std::accumulate(m_sample.begin(), m_sample.end(), 0.0) / static_cast<double>(m_sample.size());
}

double CSampling::GetSTDDEV(double avg) const {
    const std::scoped_lock lock(m_mutex);
    if (m_sample.empty()) return 0;
    double squares = 0;
    for (const int value : m_sample) squares += (value - avg) * (value - avg);
    return std::sqrt(squares / static_cast<double>(m_sample.size()));
}

int CSampling::FirstValue() const {
    const std::scoped_lock lock(m_mutex);
    return m_sample.empty() ? 0 : m_sample.front();
}

int CSampling::LastValue() const {
    const std::scoped_lock lock(m_mutex);
    return m_sample.empty() ? 0 : m_sample.back();
}
