#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "base/WorkQueue.h"

/// One thread of its own, below the priority of the others where the system lets a program lower a thread, which
/// takes the jobs one after another. Ending it waits for the job at hand and drops those that wait.
class WorkerThread final : public WorkQueue {
public:
    WorkerThread();
    ~WorkerThread() override;

    void Post(std::function<void()> job) override;

private:
    void Serve(const std::stop_token& stop);

    std::mutex m_mutex;
    std::condition_variable_any m_posted;
    std::deque<std::function<void()>> m_jobs;
    /// Last, so that the thread starts after what it uses and ends before it.
    std::jthread m_thread;
};
