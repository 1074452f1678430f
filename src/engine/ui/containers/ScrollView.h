#pragma once

#include <optional>

#include <boost/describe/enum.hpp>

#include "base/Event.h"
#include "engine/ui/widgets/Sprite.h"

enum class ScrollMovement { Horizontal, Vertical, Both };
BOOST_DESCRIBE_ENUM(ScrollMovement, Horizontal, Vertical, Both)

/// A window on a larger child (a column, a row or a grid), which the player drags. Disabled, it ignores the player.
class ScrollView : public Sprite {
public:
    ScrollView() { Clips = true; }
    void Bind(Binder& bind) override;

    /// How far the content has moved left and up from its start.
    Vec2 Offset() const { return m_offset; }
    /// The largest offset at rest.
    Vec2 Range() const { return m_range; }
    /// These three end any movement.
    void SetOffset(Vec2 offset);
    void ResetPosition() { SetOffset(Vec2(0)); }
    /// `by` is in layout units, y up.
    void MoveRelative(Vec2 by) { SetOffset(m_offset + Vec2(-by.x, by.y)); }
    void RestrictWithinBounds(bool instant);
    /// Brings `target` as near to the centre as the range allows, and keeps it there until the view next moves.
    void CenterOn(SceneObject& target, bool instant);
    /// The offset that would put `target` in the centre.
    Vec2 OffsetToCenter(const SceneObject& target) const;
    /// Where the momentum would carry the view.
    Vec2 RestingOffset() const;

    bool CanMove(int axis) const;
    bool IsDragging() const { return m_isDragging; }

    ScrollMovement Movement = ScrollMovement::Vertical;
    /// While this is false, presses and drags are ignored. The end of a centring sets it.
    bool isScroll = true;
    Event<> onDragStarted;
    Event<> onDragFinished;
    Event<> onMomentumMove;
    /// After `onDragFinished` or a turn of the wheel: the moment to snap.
    Event<> onReleased;
    Event<> onCentered;

protected:
    // A subclass replaces these two to handle the finger in its own way.
    virtual void Press(const UITouch& touch, bool down);
    virtual void Drag(const UITouch& touch);

    void OnLateFrame() override;
    void OnDisable() override;
    float MeasureContent(int axis) override { return Widget::MeasureContent(axis); }
    void ArrangeContent(int axis) override;
    bool TakesTouches() const override { return true; }
    void OnTouch(const UITouch& touch, bool down, bool isTarget) override;
    bool TakesDrag(const UITouch& touch) override;
    void OnDrag(const UITouch& touch) override;
    bool OnWheel(Vec2 notches) override;

private:
    bool Scrolls(int axis) const;
    Vec2 Clamped(Vec2 offset) const { return glm::clamp(offset, Vec2(0), m_range); }
    void Follow(float seconds);
    void Coast(float seconds);
    void EndDrag();

    Vec2 m_offset{0};
    /// The offset that the content was last laid out with.
    Vec2 m_shownOffset{0};
    Vec2 m_range{0};
    Vec2 m_velocity{0};
    Vec2 m_draggedThisFrame{0};
    Ref<SceneObject> m_target;
    bool m_hasArrived = false;
    bool m_jumps = false;
    bool m_isDragging = false;
};
