#pragma once

#include <vector>

#include "core/SingletonComponent.h"
#include "core/popups/NoticePanel.h"

class UserTouchDefence;

/// Shows every screen: it stacks the popups, routes the back key, blocks input and opens notices.
class UIPopupPanelManager final : public SingletonComponent<UIPopupPanelManager> {
public:
    /// Makes the touch blocker, the first time.
    void Init();

    static void PlayPopup(Ref<UIPopupPanel> panel, Refs<UIPopupPanel> subPanels = {});
    /// Shows a popup beneath every one that is open, as if it had been there before them: a screen that another put
    /// aside for a while takes its place back.
    static void PlayPopupBehind(Ref<UIPopupPanel> panel);
    /// Shows a full-screen panel. Its sub-panels come in before it.
    static void Play(Ref<UIPopupPanel> panel, const Refs<UIPopupPanel>& subPanels = {});
    /// The front popup; unset when there is none.
    static Ref<UIPopupPanel> CurrentMainPopupPanel();

    /// Gives the panel the depth of a popup opened now: one step for each popup on the stack.
    void PanelDepthCalculate(Ref<UIPopupPanel> panel) const;
    /// The pause popup of a game in progress. Fishing has no pause, so there is nothing to show.
    void OnIngamePausePopup() {}

    /// Closes at once everything that was shown since the last call.
    void CloseAll();
    /// Closes the popups at once and leaves the full-screen panels.
    void ClosePopup();

    static bool IsActiveInputDefence();
    /// Blocks input; with a positive delay, for that many seconds at most.
    void OpenTouchDefence(float autoCloseDelay = 0);
    void CloseTouchDefence();
    /// Blocks input and, with `showBacking`, darkens the screen after `backingDelay` seconds.
    void SetInputDefenceBlackBack(bool showBacking, float autoCloseDelay, float backingDelay);
    void SetBlackBack(bool on);
    /// Runs when the blocker closes by itself, and is forgotten when it is closed otherwise.
    void SetInvokeTouchDefenceDelegate(Callback<> callback) { m_onSelfClose = std::move(callback); }

    /// There is no queue: a notice replaces the one that is shown.
    void SetNoticePopup(Notice notice);
    void SetNoticePopup(NoticeType type, NoticeButtonType buttons, Callback<> onOk = {}, Callback<> onCancel = {});
    /// The notice of a refusal, in the words of its code's term "Error_{code}", or of a general one.
    void SetNoticeError(int errorcode, NoticeButtonType buttons = NoticeButtonType::Ok, Callback<> onOk = {},
                        Callback<> onCancel = {});

    void SetVisibleFloatingNetwork(bool isVisible);
    /// Plays the money-gain effect over everything, for the currencies that grew.
    void PlayUpdateMoney(bool bUpCoin, bool bUpGoldBar);

private:
    struct UIPopupPanelSet {
        Ref<UIPopupPanel> mainPanel;
        Refs<UIPopupPanel> subPanels;
    };

    void OnLateFrame() override;
    void Stack(const UIPopupPanelSet& set, bool behind = false);
    void Recount() { m_nOpenPopupIndex = static_cast<int>(m_listPopup.size()); }
    static void PlaceUnderRoot(UIPopupPanel& panel);
    void Show(Ref<UIPopupPanel> panel, const Refs<UIPopupPanel>& subPanels);
    void RouteBackKey();
    void InvokeCloseTouchDefence();
    void InvokSetBlckBack();

    /// The front one first.
    std::vector<UIPopupPanelSet> m_listPopup;
    /// The top one last.
    Refs<UIPopupPanel> m_listPanel;
    /// Everything shown since the last `CloseAll`.
    Refs<UIPopupPanel> m_listLevelPopups;
    /// The popups on the stack; 0 without any.
    int m_nOpenPopupIndex = 0;
    Ref<UserTouchDefence> m_UserTouchDefence;
    Callback<> m_onSelfClose;
};
