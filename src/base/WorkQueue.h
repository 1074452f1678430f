#pragma once

#include <functional>
#include <future>
#include <memory>
#include <type_traits>

/// Where work runs that the main thread should not wait for, such as unpacking a download. The world provides it:
/// the game a `WorkerThread`, a play-through on the stepped clock `InPlaceWork`, so that it stays repeatable.
class WorkQueue {
public:
    virtual ~WorkQueue() = default;

    /// Runs `job` some time later, in the order of posting. The job must not touch the world.
    virtual void Post(std::function<void()> job) = 0;

    /// Posts `work`; the future holds what it returns or throws.
    template <class Work>
    std::future<std::invoke_result_t<Work>> Run(Work work) {
        auto task = std::make_shared<std::packaged_task<std::invoke_result_t<Work>()>>(std::move(work));
        auto result = task->get_future();
        Post([task] { (*task)(); });
        return result;
    }
};

/// Runs each job at once, on the caller's thread.
class InPlaceWork final : public WorkQueue {
public:
    void Post(std::function<void()> job) override { job(); }
};
