#include "base/WorkerThread.h"

#if defined(__linux__)
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace {

/// Far enough behind the main thread that a busy machine serves the frames first, and still well above idle work.
constexpr int kNicenessBelowNormal = 5;

void LowerPriority() {
#if defined(__linux__)
    // Linux, and so Android, keeps a niceness for each thread, so this slows only the worker.
    const auto thread = static_cast<id_t>(gettid());
    setpriority(PRIO_PROCESS, thread, getpriority(PRIO_PROCESS, thread) + kNicenessBelowNormal);
#endif
}

}  // namespace

WorkerThread::WorkerThread() : m_thread([this](const std::stop_token& stop) { Serve(stop); }) {}

// The thread asks to stop and is joined first, being the last member.
WorkerThread::~WorkerThread() = default;

void WorkerThread::Post(std::function<void()> job) {
    {
        const std::lock_guard lock(m_mutex);
        m_jobs.push_back(std::move(job));
    }
    m_posted.notify_one();
}

void WorkerThread::Serve(const std::stop_token& stop) {
    LowerPriority();
    std::unique_lock lock(m_mutex);
    while (m_posted.wait(lock, stop, [this] { return !m_jobs.empty(); }) && !stop.stop_requested()) {
        const std::function<void()> job = std::move(m_jobs.front());
        m_jobs.pop_front();
        lock.unlock();
        job();
        lock.lock();
    }
}
