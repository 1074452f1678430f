#pragma once

#include <memory>

#include "core/SceneComponent.h"
#include "tackle/screens/UILureFishProperty.h"
#include "views/PooledList.h"

class AudioClip;
class CenterOnChild;
class ScrollView;

/// The scrolling list of a map's lures in the lure collection, which snaps the nearest card to its centre. It owns the
/// cards and tells `PanelPopupLure` what was centred, dragged or tapped; the popup decides what follows.
class UILureList : public SceneComponent {
public:
    void Bind(Binder& bind) override;

    /// Without the scroll view, its grid or the card template there is no list to fill.
    bool IsReady() const;
    PooledList<UILureFishProperty>& Cells() { return m_FishList; }
    const PooledList<UILureFishProperty>& Cells() const { return m_FishList; }

    /// Raised when the list has a card in its centre, with the card's object.
    Event<SceneObject&> onCenter;
    Event<> onDragStarted;
    Event<> onDragFinished;

    /// Waits a moment for the layout, then puts the centre marker half way between the list's top and bottom.
    Routine SetTargetPosition();
    /// At the end of the frame, centres the card at `index`; a negative or too large index centres nothing.
    Routine CenterOnIndex(int index);
    void CenterOn(SceneObject& card);
    /// The card in the middle of the list's view, unset when none is.
    Ref<UILureFishProperty> CellAtMiddle() const;
    void PlaySelectSound();
    /// Fades every shown card but `kept`, while a level-up plays over the list.
    void FadeAllBut(const Ref<UILureFishProperty>& kept);

protected:
    void OnWake() override;

private:
    void OnCenter(SceneObject& card) { onCenter(card); }
    void OnDragStart() { onDragStarted(); }
    void OnDragStop() { onDragFinished(); }

    PooledList<UILureFishProperty> m_FishList;

    Ref<ScrollView> m_FishScroll;
    Ref<Grid> m_FishGrid;
    Ref<UILureFishProperty> m_FishContents;
    Ref<CenterOnChild> m_Center;
    Ref<SceneObject> m_ListTop, m_ListBottom, m_ListCenterTarget;
    std::shared_ptr<AudioClip> m_FishSelectClip;
};
