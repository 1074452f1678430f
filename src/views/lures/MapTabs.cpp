/*
 * Keeps one pooled tab per map and remembers which is marked. Fill and Refresh share FillTabs, and
 * Select moves the mark afterwards.
 */
#include "views/lures/MapTabs.h"

#include "refdata/DataManager.h"

namespace {
constexpr const char* kTabName = "{0:03}_MapContents";
}  // namespace

void MapTabs::Fill(int mapID, const UILureMapPropery::ClickAction& onChosen) { FillTabs(onChosen, false, mapID); }

// No mark moves as long as no map has the ID -1.
void MapTabs::Refresh(const UILureMapPropery::ClickAction& onChosen) { FillTabs(onChosen, true, -1); }

void MapTabs::FillTabs(const UILureMapPropery::ClickAction& onChosen, bool isRefresh, int mapID) {
    const auto maps = DataManager::Instance().GetMapListInfo();
    if (!maps) return;
    // The pool only grows: tabs beyond the list keep what they showed.
    const size_t count = std::max(maps->size(), m_tabs.Cells().size());
    m_tabs.Fill(count, kTabName, 0, [&](UILureMapPropery& tab, size_t i) {
        if (i >= maps->size()) return;
        tab.SetMapInfo((*maps)[i], static_cast<int>(i), onChosen, isRefresh);
        if ((*maps)[i]->ID == mapID) {
            m_selected = static_cast<int>(i);
            tab.SetSelect(true);
        }
    });
}

bool MapTabs::Select(int index) {
    if (index == m_selected) return false;
    // Both indexes must name existing tabs, since what At returns is dereferenced at once. The old
    // index is needed here, before m_selected changes.
    m_tabs.At(m_selected)->SetSelect(false);
    m_tabs.At(index)->SetSelect(true);
    m_selected = index;
    return true;
}

Ref<UILureMapPropery> MapTabs::FindMap(int mapID) const {
    const int index = m_tabs.FindIndex([mapID](const UILureMapPropery& tab) { return tab.MapID() == mapID; });
    return m_tabs.At(index);
}
