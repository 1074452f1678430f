#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "assets/download/WWWObject.h"

/// One queue of the download queue: what waits, in order, and what runs.
struct WWWLoading {
    /// Puts the object before the first waiting one of strictly lower priority, so that equals keep their order.
    void Enqueue(WWWObject wwwObject);
    /// Moves the first waiting object to the running list; null when the queue is full or nothing waits.
    std::shared_ptr<WWWObject> StartNext();
    /// Takes a finished or stopped object off the running list.
    void Finish(const std::shared_ptr<WWWObject>& running);
    void Clear();

    int IdleCount() const { return static_cast<int>(m_vIdleList.size()); }
    int MaxLoadingCount() const { return m_iMaxLoadingCount; }
    void SetMaxLoadingCount(int count) { m_iMaxLoadingCount = count; }
    /// How many downloads have started so far.
    int TotalLoadingCount() const { return m_totalLoadingCount; }

    std::deque<WWWObject> m_vIdleList;
    std::vector<std::shared_ptr<WWWObject>> m_vLoadingList;

private:
    int m_iMaxLoadingCount = 1;
    int m_totalLoadingCount = 0;
};
