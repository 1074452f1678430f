#pragma once

#include "core/popups/UIPopupPanel.h"
#include "tackle/screens/rods/UIMountedFishProperty.h"
#include "views/PooledList.h"

/// The fish whose lures carry the rod that the rod popup selected, from the highest grade down and the maps' own lures
/// last.
class PanelPopupMountedFish final : public UIPopupPanel {
public:
    void Bind(Binder& bind) override;

    /// Higher grades first, by translated name within a grade, a map's own lure after every other fish.
    static bool FishOrder(const CRefFish& a, const CRefFish& b);
    const PooledList<UIMountedFishProperty>& Entries() const { return m_FishList; }

protected:
    void OnWake() override;
    void OnIn(bool isFirstCall) override;
    void OnOut() override;
    void OnBackButton() override { OutNow(); }

private:
    void SetEquipList();
    void OnClickFunction(SceneObject&) { OutNow(); }

    PooledList<UIMountedFishProperty> m_FishList;
    RoutineHandle m_rewind;

    Ref<SceneObject> m_CloseBtn;
    Ref<ScrollView> m_FishScroll;
    Ref<Grid> m_FishGrid;
    Ref<UIMountedFishProperty> m_ScrollContents;
};
