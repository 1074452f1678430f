/*
 * Takes a panel through coming in, resting and closing. An animated closing only starts a clip and
 * sets m_isOut; OnFrame switches the panel off once that clip is over, while OutNow does so
 * without waiting. Code that runs inside an OnOut can park actions with AfterClosing, and they run
 * when that panel has been switched off or has come in again.
 */
#include "core/popups/UIPopupPanel.h"

#include <algorithm>

#include "base/World.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/DrawPanel.h"

using enum AnimationPlayer::Direction;

namespace {

/// Every ten depths a popup stands 3.5 units nearer the camera.
constexpr int kDepthPerStep = -10;
constexpr float kZPerStep = 3.5f;

/// The panel whose `OnOut` is running.
struct ClosingPanel {
    Ref<UIPopupPanel> panel;
};

Ref<UIPopupPanel>& Closing() { return World::Current().Get<ClosingPanel>().panel; }

}  // namespace

void UIPopupPanel::Bind(Binder& bind) {
    bind(FIELD(inAnimationName), FIELD(outAnimationName), FIELD(isAutomaticallyOut), FIELD(isLostFocusHide),
         FIELD(isTopPanel), FIELD(hidePosition));
    bind.Field("animationObject", animationObject);
}

void UIPopupPanel::In() {
    // A self-closing panel is marked as going out from the start, so OnFrame switches it off when
    // the in clip ends, without OnOut. For the others this calls off a closing under way.
    m_isOut = isAutomaticallyOut;
    Show(inAnimationName, Forward);
    m_isFocus = true;
}

void UIPopupPanel::BackIn() { Show(outAnimationName, Backward); }

void UIPopupPanel::Show(const std::string& animation, AnimationPlayer::Direction direction) {
    m_isFirstOut = false;
    SetActive(true);
    RestoreHide();
    PlayAnimation(animation, direction);
    // m_isIn is never cleared, so OnIn gets true on the very first showing only.
    OnIn(!std::exchange(m_isIn, true));
    // Coming in cancels a closing, which must not leave anybody waiting for its end.
    RunAfterClosing();
}

void UIPopupPanel::Out(bool isFirstOut) {
    if (!ActiveSelf()) return;
    PlayAnimation(outAnimationName, Forward);
    m_isFirstOut = isFirstOut;
    m_isOut = true;
    // OnOut runs as the closing starts, with the panel still on; actions parked meanwhile wait for
    // StopPanel.
    RunOnOut();
}

void UIPopupPanel::BackOut(bool isFirstOut) {
    if (!ActiveSelf()) return;
    PlayAnimation(inAnimationName, Backward);
    m_isFirstOut = isFirstOut;
    m_isOut = true;
}

void UIPopupPanel::OutNow() {
    if (!ActiveSelf()) return;
    RunOnOut();
    StopPanel();
}

void UIPopupPanel::StopPanel() {
    m_isFirstOut = false;
    m_isOut = false;
    SetActive(false);
    // This comes last, when the flags are clear and the object is off, so an action may bring the
    // same panel in again and it stays.
    RunAfterClosing();
}

void UIPopupPanel::RunOnOut() {
    // An OnOut may close another panel. The previous panel is put back afterwards, so that later
    // AfterClosing calls in the outer OnOut still wait for the outer panel.
    const Ref<UIPopupPanel> outer = std::exchange(Closing(), this);
    Scene::Instance().Guarded([this] { OnOut(); });
    Closing() = outer;
}

void UIPopupPanel::AfterClosing(const Callback<>& action) {
    if (!Closing()) return action();
    // `Out` and then `OutNow` run `OnOut` twice for one closing.
    auto& waiting = Closing()->m_afterClosing;
    if (std::find(waiting.begin(), waiting.end(), action) == waiting.end()) waiting.push_back(action);
}

void UIPopupPanel::RunAfterClosing() {
    // The list is emptied before the first action runs: an action that opens or closes this panel
    // comes back here and must not run the same actions twice.
    for (const Callback<>& action : std::exchange(m_afterClosing, {})) action();
}

void UIPopupPanel::Focus() {
    RestoreHide();
    OnFocus();
    m_isFocus = true;
}

void UIPopupPanel::LostFocus() {
    Hide();
    OnLostFocus();
    m_isFocus = false;
}

void UIPopupPanel::Hide() {
    // The saved position also marks the panel as hidden. A second Hide without this check would
    // save hidePosition as the place to return to.
    if (!isLostFocusHide || m_lastHidePosition) return;
    m_lastHidePosition = LocalPosition();
    SetLocalPosition(hidePosition);
}

bool UIPopupPanel::IsIn3DCamera() {
    // The first answer is kept, even if the panel moves under another camera later.
    if (!m_isIn3DCamera) {
        const auto camera = Object().GetComponentInParent<Camera>();
        m_isIn3DCamera = !camera || !camera->IsOrthographic;
    }
    return *m_isIn3DCamera;
}

void UIPopupPanel::RestoreHide() {
    if (m_lastHidePosition) SetLocalPosition(*std::exchange(m_lastHidePosition, std::nullopt));
}

void UIPopupPanel::PlayAnimation(const std::string& name, AnimationPlayer::Direction direction) {
    if (!animationObject) animationObject = Animation();
    const bool started = animationObject && !name.empty() && animationObject->Play(name, direction);
    // An empty name means that nothing plays. A panel without a usable clip therefore finishes its
    // closing on the next OnFrame.
    m_currentAnimation = started ? name : "";
}

bool UIPopupPanel::IsInOrOutAnimationPlaying() const {
    return !m_currentAnimation.empty() && animationObject->IsPlaying(m_currentAnimation);
}

void UIPopupPanel::OnFrame() {
    if (m_isOut && !IsInOrOutAnimationPlaying()) StopPanel();
    OnUpdate();
}

int UIPopupPanel::CalculatePanelDepth() const {
    const auto panel = GetComponent<DrawPanel>();
    return panel ? panel->Depth() : 0;
}

int UIPopupPanel::PanelDepth() {
    // The depth must be read before SetPanelDepth changes it, which is why that method asks for it
    // first.
    if (!m_originalDepth) m_originalDepth = CalculatePanelDepth();
    return *m_originalDepth;
}

void UIPopupPanel::SetPanelDepth(int depth) {
    if (depth == PanelDepth()) return;
    if (m_children.empty()) {
        for (const auto& panel : Object().GetComponentsInChildren<DrawPanel>())
            m_children.push_back({panel, panel->Depth()});
        std::ranges::stable_sort(m_children, {}, &UIPanelChild::oridepth);
    }
    // Adding to the authored depth keeps repeated calls from piling up: a child authored at 3 gets
    // 2003 for depth 2000, and 1003 for 1000 later.
    for (const UIPanelChild& child : m_children) child.panel->SetDepth(depth + child.oridepth);
    // A stacked popup also stands nearer the camera, so that what goes by distance (particles, a model inside the
    // popup) lies in front of the popups below it. The division truncates, as the depth steps are whole.
    Vec3 position = LocalPosition();
    // Depth 2000 gives 2000 / -10 = -200, so z becomes -700.
    position.z = static_cast<float>(depth / kDepthPerStep) * kZPerStep;
    SetLocalPosition(position);
}
