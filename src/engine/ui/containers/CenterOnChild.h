#pragma once

#include "base/Event.h"
#include "engine/scene/Component.h"

class ScrollView;

/// On the content of a scroll view: snaps the view onto one of this object's children after every drag.
class CenterOnChild : public Component {
public:
    void Bind(Binder& bind) override;

    /// `target` is a child or anything below one. Reports also when instant, already centred or switched off.
    void CenterOn(Ref<SceneObject> target, bool instant = false);
    /// Centres the child that the view is nearest to, or is heading for.
    void Recenter();
    Ref<SceneObject> CenteredObject() const { return m_centered; }

    /// Raised as soon as the child is chosen, after the view's `onDragFinished`.
    Event<SceneObject&> onCenter;
    /// Raised when the view has arrived.
    Event<> onFinished;
    /// A drag moves on by at most one child.
    bool TurnsPages = false;

protected:
    void OnWake() override;

private:
    Ref<ScrollView> View() const;

    Ref<SceneObject> m_centered;
};
