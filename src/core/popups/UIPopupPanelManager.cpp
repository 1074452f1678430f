/*
 * Keeps the stack of popups, the list of full-screen panels and a record of what was shown for
 * CloseAll. Opening a popup places it in the stack, deals out the depths of the whole stack again
 * and then brings the panels in. Each late frame drops closed popups before it routes the back
 * key. The touch blocker works beside this with two named timers, and Init must have made it
 * before input is blocked or a back key is routed.
 */
#include "core/popups/UIPopupPanelManager.h"

#include "core/effects/UIPlayUpdateMoney.h"
#include "core/localisation/Localization.h"
#include "core/popups/PanelFloatingNetwork.h"
#include "core/popups/PanelRegistry.h"
#include "core/popups/UserTouchDefence.h"
#include "core/util/InputHelper.h"
#include "core/util/UtilityExtras.h"
#include "engine/ui/UIRoot.h"

namespace {

constexpr int kDepthStep = 1000;
// These names must match the methods given to Invoke, as CancelInvoke finds the timers by them.
constexpr std::string_view kSelfClose = "InvokeCloseTouchDefence";
constexpr std::string_view kDelayedBacking = "InvokSetBlckBack";

bool IsOpen(const Ref<UIPopupPanel>& panel) { return panel && panel->ActiveSelf(); }

}  // namespace

void UIPopupPanelManager::Init() {
    if (m_UserTouchDefence) return;
    m_UserTouchDefence = PanelRegistry::Instance().Get<UserTouchDefence>();
    // Blocking later switches the collider and the backing, not this object.
    m_UserTouchDefence->SetActive(true);
    CloseTouchDefence();
    PanelRegistry::Instance().Get<UIPlayUpdateMoney>()->SetActive(true);
}

void UIPopupPanelManager::PlayPopup(Ref<UIPopupPanel> panel, Refs<UIPopupPanel> subPanels) {
    if (!panel) return;
    Instance().Stack({panel, subPanels});
    // Show has to follow Stack directly: until In switches the panel on, the next clean-up would
    // drop its entry as closed.
    Instance().Show(panel, subPanels);
}

void UIPopupPanelManager::PlayPopupBehind(Ref<UIPopupPanel> panel) {
    if (!panel) return;
    Instance().Stack({panel, {}}, true);
    Instance().Show(panel, {});
}

void UIPopupPanelManager::Play(Ref<UIPopupPanel> panel, const Refs<UIPopupPanel>& subPanels) {
    if (!panel) return;
    UIPopupPanelManager& manager = Instance();
    // A panel that is already listed moves to the top instead of appearing twice.
    std::erase(manager.m_listPanel, panel);
    manager.m_listPanel.push_back(panel);
    manager.Show(panel, subPanels);
}

void UIPopupPanelManager::Stack(const UIPopupPanelSet& set, bool behind) {
    // Dropping the panel's own old entry makes reopening a move within the stack.
    std::erase_if(m_listPopup,
                  [&](const auto& each) { return each.mainPanel == set.mainPanel || !IsOpen(each.mainPanel); });
    // A top panel goes to the very front, an ordinary one before the first entry that is not a top
    // panel. With T (top) and A open, opening B gives T, B, A, and the loop below deals out depths
    // 3000, 2000 and 1000.
    const auto place =
        behind ? m_listPopup.end() : std::find_if(m_listPopup.begin(), m_listPopup.end(), [&](const auto& each) {
            return set.mainPanel->isTopPanel || !each.mainPanel->isTopPanel;
        });
    m_listPopup.insert(place, set);
    Recount();

    int level = m_nOpenPopupIndex;
    for (const UIPopupPanelSet& each : m_listPopup) each.mainPanel->SetPanelDepth(level-- * kDepthStep);
}

void UIPopupPanelManager::Show(Ref<UIPopupPanel> panel, const Refs<UIPopupPanel>& subPanels) {
    Refs<UIPopupPanel> panels = subPanels;
    panels.push_back(panel);
    for (const auto& each : panels) {
        if (!each) continue;
        PlaceUnderRoot(*each);
        // A panel shown repeatedly is recorded once.
        if (std::find(m_listLevelPopups.begin(), m_listLevelPopups.end(), each) == m_listLevelPopups.end()) {
            m_listLevelPopups.push_back(each);
        }
        each->In();
    }
}

void UIPopupPanelManager::PlaceUnderRoot(UIPopupPanel& panel) {
    // A panel that a perspective camera draws belongs to the world it stands in.
    SceneObject& root = UIRoot::Instance().Object();
    // The camera is asked about before the move, while the panel still hangs where its layout or
    // owner put it.
    if (panel.Object().Parent() == &root || panel.IsIn3DCamera()) return;
    Utility::SetParentSaveChildLocalTranform(root, panel.Object());
}

void UIPopupPanelManager::PanelDepthCalculate(Ref<UIPopupPanel> panel) const {
    // With two popups open this gives 2000, the depth of the front one. With none the panel keeps
    // its own depth.
    if (m_nOpenPopupIndex > 0) panel->SetPanelDepth(m_nOpenPopupIndex * kDepthStep);
}

Ref<UIPopupPanel> UIPopupPanelManager::CurrentMainPopupPanel() {
    for (const UIPopupPanelSet& set : Instance().m_listPopup) {
        const Ref<UIPopupPanel>& panel = set.mainPanel;
        // A popup closing with isFirstOut is passed over while its out clip still plays, so the
        // one behind it gets the back key.
        if (IsOpen(panel) && !panel->IsFirstOut() && panel->TakesFront()) return panel;
    }
    return nullptr;
}

// Both closings empty the lists first: an `OnOut` may open another popup, which must stay open and registered.

void UIPopupPanelManager::CloseAll() {
    m_listPopup.clear();
    Recount();
    m_listPanel.clear();
    auto panels = std::exchange(m_listLevelPopups, {});
    std::erase_if(panels, std::not_fn(IsOpen));
    // An OnOut in this loop may already have closed a later panel; OutNow returns at once for that
    // one.
    for (const auto& panel : panels) panel->OutNow();
}

void UIPopupPanelManager::ClosePopup() {
    Refs<UIPopupPanel> panels;
    for (const UIPopupPanelSet& set : std::exchange(m_listPopup, {})) {
        panels.push_back(set.mainPanel);
        panels.insert(panels.end(), set.subPanels.begin(), set.subPanels.end());
    }
    Recount();
    std::erase_if(panels, std::not_fn(IsOpen));
    // Sub-panels close after their main panel, and the recorded list for CloseAll is left as it
    // is.
    for (const auto& panel : panels) panel->OutNow();
}

void UIPopupPanelManager::OnLateFrame() {
    std::erase_if(m_listPopup, [](const UIPopupPanelSet& set) { return !IsOpen(set.mainPanel); });
    Recount();
    // Only the top entry is examined. A closed panel further down stays listed until it reaches
    // the top, and at most one goes per frame.
    if (!m_listPanel.empty() && !IsOpen(m_listPanel.back())) m_listPanel.pop_back();
    if (InputHelper::IsPressedBackButton()) RouteBackKey();
}

void UIPopupPanelManager::RouteBackKey() {
    if (IsActiveInputDefence()) return;
    Ref<UIPopupPanel> front = CurrentMainPopupPanel();
    // A full-screen panel gets the key only when no popup counts as the front one.
    if (!front && !m_listPanel.empty()) front = m_listPanel.back();
    if (IsOpen(front)) front->OnBackButton();
}

bool UIPopupPanelManager::IsActiveInputDefence() { return Instance().m_UserTouchDefence->IsBlocking(); }

void UIPopupPanelManager::OpenTouchDefence(float autoCloseDelay) {
    m_UserTouchDefence->SetCollider(true);
    if (autoCloseDelay > 0) {
        // Restarting the timer counts the delay from the latest call: 5 seconds asked for 3
        // seconds into an earlier block end 8 seconds after that block began.
        CancelInvoke(kSelfClose);
        Invoke(METHOD(InvokeCloseTouchDefence), autoCloseDelay);
    } else {
        m_onSelfClose = nullptr;
    }
}

void UIPopupPanelManager::InvokeCloseTouchDefence() {
    // Closing comes first, so that the callback may raise the blocker again.
    const Callback<> callback = m_onSelfClose;
    // This forgets m_onSelfClose, hence the copy taken before it.
    CloseTouchDefence();
    callback();
}

void UIPopupPanelManager::CloseTouchDefence() {
    m_onSelfClose = nullptr;
    CancelInvoke(kSelfClose);
    // A backing still waiting for its delay would otherwise darken the screen after the blocker
    // has gone.
    CancelInvoke(kDelayedBacking);
    m_UserTouchDefence->SetCollider(false);
    SetBlackBack(false);
}

void UIPopupPanelManager::SetInputDefenceBlackBack(bool showBacking, float autoCloseDelay, float backingDelay) {
    OpenTouchDefence(autoCloseDelay);
    if (showBacking) {
        CancelInvoke(kDelayedBacking);
        Invoke(METHOD(InvokSetBlckBack), backingDelay);
    } else {
        // Raising the collider can switch the backing on by itself, depending on LoadingOnOff, so
        // it is switched off explicitly.
        m_UserTouchDefence->SetBlackBack(false);
        m_UserTouchDefence->SetRewardCenterVideo();
    }
}

void UIPopupPanelManager::InvokSetBlckBack() {
    m_UserTouchDefence->SetBlackBack(true);
    m_UserTouchDefence->SetRewardCenterVideo();
}

void UIPopupPanelManager::SetBlackBack(bool on) {
    m_UserTouchDefence->SetBlackBack(on);
    m_UserTouchDefence->SetDefaultColor();
}

void UIPopupPanelManager::SetNoticePopup(Notice notice) {
    const auto popup = PanelRegistry::Instance().Get<NoticePanel>();
    if (!popup) return;
    // An open notice keeps its place in the stack and does not play its in animation again; only
    // its content changes.
    if (!popup->ActiveSelf()) PlayPopup(popup);
    popup->SetNoticePopup(std::move(notice));
}

void UIPopupPanelManager::SetNoticePopup(NoticeType type, NoticeButtonType buttons, Callback<> onOk,
                                         Callback<> onCancel) {
    SetNoticePopup({type, buttons, std::move(onOk), std::move(onCancel)});
}

void UIPopupPanelManager::SetNoticeError(int errorcode, NoticeButtonType buttons, Callback<> onOk,
                                         Callback<> onCancel) {
    const std::string term = Format("Error_{0}", errorcode);
    const std::string text = Localize(term);
    // Code 12 looks up "Error_12"; when no text comes back, the term itself becomes the message.
    SetNoticePopup({NoticeType::ErrorCode, buttons, std::move(onOk), std::move(onCancel), text.empty() ? term : text});
}

void UIPopupPanelManager::SetVisibleFloatingNetwork(bool isVisible) {
    const auto panel = PanelRegistry::Instance().Get<PanelFloatingNetwork>();
    // Opening comes first because SetVisibleNetwork does nothing on a closed panel and OnIn hides
    // the sign.
    if (!panel->ActiveSelf()) PlayPopup(panel);
    panel->SetVisibleNetwork(isVisible);
}

void UIPopupPanelManager::PlayUpdateMoney(bool bUpCoin, bool bUpGoldBar) {
    // The effect is not stacked here, so it takes no depth step and no back key.
    const auto effect = PanelRegistry::Instance().Get<UIPlayUpdateMoney>();
    effect->SetActive(true);
    effect->PlayUpdateMoney(bUpCoin, bUpGoldBar);
}
