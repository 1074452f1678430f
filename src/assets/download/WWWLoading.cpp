/*
 * Moves downloads from a waiting list sorted by priority to a running list of limited length.
 */
#include "assets/download/WWWLoading.h"

#include <algorithm>

void WWWLoading::Enqueue(WWWObject wwwObject) {
    // With priorities 5, 3, 3, 1 waiting, a new 3 goes right before the 1.
    const auto firstLower =
        std::ranges::find_if(m_vIdleList, [&](const WWWObject& each) { return each.priority < wwwObject.priority; });
    m_vIdleList.insert(firstLower, std::move(wwwObject));
}

std::shared_ptr<WWWObject> WWWLoading::StartNext() {
    // Lowering the limit stops no running download; it only holds back new ones.
    if (std::ssize(m_vLoadingList) >= m_iMaxLoadingCount || m_vIdleList.empty()) return nullptr;
    auto next = std::make_shared<WWWObject>(std::move(m_vIdleList.front()));
    m_vIdleList.pop_front();
    // Shared with the caller, whose pointer stays good after Finish or Clear.
    m_vLoadingList.push_back(next);
    ++m_totalLoadingCount;
    return next;
}

void WWWLoading::Finish(const std::shared_ptr<WWWObject>& running) { std::erase(m_vLoadingList, running); }

// The count of started downloads is kept.
void WWWLoading::Clear() {
    m_vIdleList.clear();
    m_vLoadingList.clear();
}
