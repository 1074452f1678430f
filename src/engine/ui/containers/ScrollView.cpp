/*
 * Scrolls content by keeping an offset, which ArrangeContent turns into positions at the next
 * layout. Once a frame OnLateFrame either measures the finger's speed during a drag, follows the
 * target of a centring, or coasts on momentum while a spring pulls the offset back into range. A
 * drag, the wheel or SetOffset drops the target, and CenterOn drops the momentum. The offset
 * itself may lie outside the range for a while.
 */
#include "engine/ui/containers/ScrollView.h"

#include <utility>

#include "engine/scene/Binder.h"

namespace {

/// How quickly, per second, the momentum dies, the spring pulls, and the measured speed follows the finger.
constexpr float kFriction = 4;
constexpr float kSpring = 14;
constexpr float kSpeedTracking = 30;
/// In layout units, and units a second.
constexpr float kRestDistance = 0.5f;
constexpr float kRestSpeed = 8;
constexpr float kWheelStep = 120;
/// The share of the finger's way that the content follows beyond its ends.
constexpr float kOverscrollGive = 0.35f;

// The part of a remaining distance to cover in this time; many short frames add up to the same as
// one long one. The spring's rate of 14 covers about 21% in 1/60 s.
float Approach(float rate, float seconds) { return 1 - std::exp(-rate * seconds); }

/// From a movement of the content, y up, to a change of offset.
Vec2 ToOffset(Vec2 movement) { return {-movement.x, movement.y}; }

}  // namespace

void ScrollView::Bind(Binder& bind) {
    Sprite::Bind(bind);
    bind.Field("movement", Movement);
}

bool ScrollView::Scrolls(int axis) const {
    return Movement == ScrollMovement::Both || (Movement == ScrollMovement::Horizontal) == (axis == 0);
}

bool ScrollView::CanMove(int axis) const { return m_range[axis] > kRestDistance; }

void ScrollView::SetOffset(Vec2 offset) {
    m_offset = offset;
    m_velocity = Vec2(0);
    m_target = nullptr;
    isScroll = true;
}

void ScrollView::RestrictWithinBounds(bool instant) {
    // Otherwise the spring does it.
    if (instant) m_offset = Clamped(m_offset);
}

Vec2 ScrollView::OffsetToCenter(const SceneObject& target) const {
    const Widget* widget = target.TryComponent<Widget>();
    const Vec3 center = target.ToWorld(Vec3(widget ? widget->LocalRect().Center() : Vec2(0), 0));
    // Starts from the offset of the last layout, because the target still stands there even if
    // m_offset has changed since. With 100 shown and the target 30 below the centre, this gives
    // 130 before clamping.
    return Clamped(m_shownOffset + ToOffset(LocalRect().Center() - Vec2(Object().ToLocal(center))));
}

// Speed that dies at a rate k covers speed / k in total: 400 units a second go 100 further.
Vec2 ScrollView::RestingOffset() const { return Clamped(m_offset + m_velocity / kFriction); }

void ScrollView::CenterOn(SceneObject& target, bool instant) {
    m_target = target;
    m_velocity = Vec2(0);
    m_hasArrived = false;
    // An inactive view gets no frames to glide in, so it jumps once it is active again.
    m_jumps = instant || !ActiveInHierarchy();
    if (!m_jumps) return;
    isScroll = true;
    if (!ActiveInHierarchy()) return;
    Follow(0);
    LayOutNow();
}

void ScrollView::Follow(float seconds) {
    if (!m_hasArrived) LayOutNow();
    const Vec2 goal = OffsetToCenter(*m_target);
    m_offset = m_jumps ? goal : Lerp(m_offset, goal, Approach(kSpring, seconds));
    if (glm::distance(m_offset, goal) > kRestDistance) return;
    m_offset = goal;
    // Arrival is reported once. Later frames also come this far and hold the view on the target,
    // even when the content changes size.
    if (std::exchange(m_hasArrived, true)) return;
    m_jumps = true;
    isScroll = true;
    // This comes last because a handler may start another centring, whose state the lines above
    // would overwrite.
    onCentered();
}

void ScrollView::Coast(float seconds) {
    const bool moves = glm::length(m_velocity) > kRestSpeed;
    const Vec2 inside = Clamped(m_offset);
    const float braking = Approach(inside == m_offset ? kFriction : 2 * kSpring, seconds);
    m_offset =
        glm::distance(inside, m_offset) < kRestDistance ? inside : Lerp(m_offset, inside, Approach(kSpring, seconds));
    m_velocity = moves ? m_velocity * (1 - braking) : Vec2(0);
    m_offset += m_velocity * seconds;
    if (moves) onMomentumMove();
}

void ScrollView::OnLateFrame() {
    const float seconds = Time().UnscaledDelta();
    if (m_isDragging) {
        // A frame without movement counts as speed zero, so a finger held still for 0.1 s before
        // it lifts keeps about 5% of its speed.
        m_velocity =
            Lerp(m_velocity, std::exchange(m_draggedThisFrame, Vec2(0)) / seconds, Approach(kSpeedTracking, seconds));
    } else if (m_target && m_target->ActiveInHierarchy()) {
        Follow(seconds);
    } else {
        Coast(seconds);
    }
}

void ScrollView::OnDisable() {
    // This comes first because its handlers may choose a target, which is then reached at once
    // below.
    EndDrag();
    m_velocity = Vec2(0);
    // No frame will finish the movement, so it ends here.
    m_jumps = true;
    if (m_target && ActiveInHierarchy()) Follow(0);
}

void ScrollView::ArrangeContent(int axis) {
    const float inner = InnerSize(axis);
    m_range[axis] = Scrolls(axis) ? std::max(0.0f, MeasureContent(axis) - inner) : 0;
    m_shownOffset[axis] = Scrolls(axis) ? m_offset[axis] : 0;
    for (Widget* child : Flow()) {
        const float room = Scrolls(axis) ? Wanted(*child, axis) : inner;
        Place(*child, axis, Layout.padding.Start(axis) - m_shownOffset[axis], room, Align::Stretch);
    }
}

void ScrollView::OnTouch(const UITouch& touch, bool down, bool) {
    if (IsRunning()) Press(touch, down);
}

void ScrollView::Press(const UITouch&, bool down) {
    if (!down) return EndDrag();
    if (isScroll) m_velocity = Vec2(0);
}

bool ScrollView::TakesDrag(const UITouch& touch) {
    const Vec2 way = glm::abs(touch.position - touch.start);
    return IsRunning() && CanMove(way.x > way.y ? 0 : 1);
}

void ScrollView::OnDrag(const UITouch& touch) {
    if (IsRunning()) Drag(touch);
}

void ScrollView::Drag(const UITouch& touch) {
    if (!isScroll) return;
    m_target = nullptr;
    if (!std::exchange(m_isDragging, true)) onDragStarted();
    Vec2 step = ToOffset(touch.delta) * Vec2(CanMove(0), CanMove(1));
    // Past an end, 100 units of the finger move the content by 35.
    if (Clamped(m_offset) != m_offset) step *= kOverscrollGive;
    m_offset += step;
    m_draggedThisFrame += step;
}

void ScrollView::EndDrag() {
    if (!std::exchange(m_isDragging, false)) return;
    m_draggedThisFrame = Vec2(0);
    onDragFinished();
    onReleased();
}

bool ScrollView::OnWheel(Vec2 notches) {
    if (!IsRunning() || !isScroll || m_isDragging || (!CanMove(0) && !CanMove(1))) return false;
    m_target = nullptr;
    // Friction uses this speed up after about kWheelStep, so one notch goes some 120 units. It is
    // added before onReleased, whose handlers may ask for the resting offset.
    m_velocity[CanMove(1) ? 1 : 0] += (notches.x - notches.y) * kWheelStep * kFriction;
    onReleased();
    return true;
}
