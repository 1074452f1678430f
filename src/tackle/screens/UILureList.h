#pragma once

#include <memory>

#include "core/SceneComponent.h"
#include "refdata/tables/RowList.h"
#include "tackle/screens/UILureFishProperty.h"
#include "views/PooledList.h"

class AudioClip;
class CenterOnChild;
class PanelPopupLure;
class ScrollView;

/// The scrolling list of a map's lures in the lure collection, which snaps the nearest card to its centre. It keeps
/// which card is centred and tells its popup when another is centred or tapped, or the list is dragged: the popup fills
/// its detail and calls its hooks.
class UILureList : public SceneComponent {
public:
    void Bind(Binder& bind) override;

    /// The popup that hears of centring, taps and drags.
    void Attach(PanelPopupLure& popup);
    /// Without the scroll view, its grid or the card template there is no list to fill.
    bool IsReady() const;
    const PooledList<UILureFishProperty>& Cells() const { return m_FishList; }
    /// The index of the card of a fish, -1 when none shows it.
    int FindFish(int fishID) const;
    Ref<UILureFishProperty> CentredCell() const { return m_CenterFish; }

    /// Mapless rows first by grade and then by translated name, the map lure last.
    static void SortFish(RowList<CRefFish>& rows);
    /// Shows a card for each row and fills the popup's detail with the target's row, or with the map lure when the
    /// target is not among them. Returns the index of that card, -1 when there is neither.
    int Fill(const RowList<CRefFish>& rows, int target);
    /// Fills the shown cards again from the player's records.
    void RefreshCells();
    /// The next card that the list reports centred counts as new, even when it was centred before.
    void ForgetCentre() { m_CenterIndex = -1; }
    /// The drag has not passed any card yet.
    void ForgetDragTarget() { m_TargetTr = nullptr; }

    /// Waits a moment for the layout, then puts the centre marker half way between the list's top and bottom.
    Routine SetTargetPosition();
    /// At the end of the frame, centres the card at `index`; a negative or too large index centres nothing.
    Routine CenterOnIndex(int index);
    /// A card was tapped: the list centres it unless it is centred already.
    void OnClickBtnFunction(SceneObject& tr, const CRefFish* Fish);
    /// Fades every shown card but the centred one, while a level-up plays over the list.
    void FadeOthers();

protected:
    void OnWake() override;
    void OnFrame() override;

private:
    void OnCenter(SceneObject& centerobj);
    void OnDragStart();
    void OnDragStop();
    void TickDrag();
    /// The card in the middle of the list's view, unset when none is.
    Ref<UILureFishProperty> CellAtMiddle() const;
    void PlaySelectSound();

    Ref<PanelPopupLure> m_Popup;
    PooledList<UILureFishProperty> m_FishList;
    int m_CenterIndex = -1;
    Ref<UILureFishProperty> m_CenterFish;
    bool m_IsDrag = false;
    Ref<SceneObject> m_TargetTr;

    Ref<ScrollView> m_FishScroll;
    Ref<Grid> m_FishGrid;
    Ref<UILureFishProperty> m_FishContents;
    Ref<CenterOnChild> m_Center;
    Ref<SceneObject> m_ListTop, m_ListBottom, m_ListCenterTarget;
    std::shared_ptr<AudioClip> m_FishSelectClip;
};
