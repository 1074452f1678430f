#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/SceneComponent.h"

class DrawPanel;

/// Base of every screen and popup. The panel registry makes one once; from then on it is only switched on and off.
class UIPopupPanel : public SceneComponent {
public:
    void Bind(Binder& bind) override;

    void In();
    /// Comes in by playing the out animation backwards.
    void BackIn();
    /// Closes with the out animation. With `isFirstOut` the popup behind counts as the front one at once.
    void Out(bool isFirstOut = false);
    /// Closes by playing the in animation backwards, without `OnOut`.
    void BackOut(bool isFirstOut = false);
    void OutNow();
    /// Switches off without `OnOut`.
    void StopPanel();
    void Focus();
    void LostFocus();
    /// With `isLostFocusHide`, moves the panel to `hidePosition` until it comes in or gets focus again.
    void Hide();

    bool IsFirstOut() const { return m_isFirstOut; }
    /// Whether a perspective camera draws the panel, or none does; asked once.
    bool IsIn3DCamera();
    bool IsFocus() const { return m_isFocus; }
    bool IsInOrOutAnimationPlaying() const;
    /// On screen and at rest.
    bool IsStopAnimation() const { return ActiveSelf() && !IsInOrOutAnimationPlaying() && !m_isOut; }

    /// The depth that the layout gave.
    int PanelDepth();
    /// Raises every drawing panel of the screen by `depth` over its authored depth.
    void SetPanelDepth(int depth);
    int CalculatePanelDepth() const;

    /// Called on the front screen only, and not while input is blocked.
    virtual void OnBackButton() {}
    /// False for an overlay, which never counts as the front popup.
    virtual bool TakesFront() const { return true; }

    /// Runs `action` once the panel whose `OnOut` is running has been switched off; outside an `OnOut`, at once.
    static void AfterClosing(const Callback<>& action);

    std::string inAnimationName;
    std::string outAnimationName;
    /// Closes by itself when its in animation ends.
    bool isAutomaticallyOut = false;
    bool isLostFocusHide = false;
    /// Stays in front of every popup without this flag.
    bool isTopPanel = false;
    Vec3 hidePosition{-100000, 0, 0};

protected:
    virtual void OnIn(bool /*isFirstCall*/) {}
    virtual void OnOut() {}
    virtual void OnUpdate() {}
    virtual void OnFocus() {}
    virtual void OnLostFocus() {}

private:
    struct UIPanelChild {
        Ref<DrawPanel> panel;
        int oridepth;
    };

    void OnFrame() final;
    void Show(const std::string& animation, AnimationPlayer::Direction direction);
    void PlayAnimation(const std::string& name, AnimationPlayer::Direction direction);
    void RunOnOut();
    void RunAfterClosing();
    void RestoreHide();

    Ref<AnimationPlayer> animationObject;
    std::string m_currentAnimation;
    bool m_isIn = false;
    bool m_isOut = false;
    bool m_isFirstOut = false;
    bool m_isFocus = false;
    /// Where the panel stood, while it is hidden.
    std::optional<Vec3> m_lastHidePosition;
    std::optional<int> m_originalDepth;
    std::optional<bool> m_isIn3DCamera;
    std::vector<UIPanelChild> m_children;
    std::vector<Callback<>> m_afterClosing;
};
