#pragma once

#include <deque>
#include <mutex>

/// The newest few measurements of something, with an average that outliers do not move. Safe on any thread.
class CSampling {
public:
    static constexpr size_t DEFAULT_CAPACITY = 100;

    explicit CSampling(size_t capacity = DEFAULT_CAPACITY) : m_capacity(capacity) {}

    void Regist(int item);
    void Clear();

    /// The mean of the values within one standard deviation of the mean of all.
    int GetValue(int& stddev) const;
    double GetAvg() const;
    double GetSTDDEV(double avg) const;
    /// Both are 0 for an empty sample.
    int FirstValue() const;
    int LastValue() const;

private:
    mutable std::recursive_mutex m_mutex;
    std::deque<int> m_sample;
    size_t m_capacity;
};
