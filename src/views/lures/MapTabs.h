#pragma once

#include "views/PooledList.h"
#include "views/lures/UILureMapPropery.h"

/// The row of map tabs over a tackle screen: one tab for each map of the player's list, the chosen one marked. The
/// owner hears of a choice once the tab's places are downloaded, and then calls `Select`.
class MapTabs {
public:
    void SetTemplate(Ref<UILureMapPropery> tabTemplate, Ref<Grid> grid) {
        m_tabs.SetTemplate(std::move(tabTemplate), std::move(grid));
    }

    /// Fills a tab for each map and marks the one of `mapID`. Tabs beyond the list stay as they were, and with no
    /// matching map the selected index stays too.
    void Fill(int mapID, const UILureMapPropery::ClickAction& onChosen);
    /// Fills the tabs again, keeping their marks.
    void Refresh(const UILureMapPropery::ClickAction& onChosen);
    /// Moves the mark; false when that tab is already the selected one.
    bool Select(int index);

    int SelectedIndex() const { return m_selected; }
    /// The tab of a map, unset when there is none.
    Ref<UILureMapPropery> FindMap(int mapID) const;
    const PooledList<UILureMapPropery>& Tabs() const { return m_tabs; }

private:
    void FillTabs(const UILureMapPropery::ClickAction& onChosen, bool isRefresh, int mapID);

    PooledList<UILureMapPropery> m_tabs;
    int m_selected = 0;
};
