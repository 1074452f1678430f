#pragma once

#include "base/time/DateTime.h"
#include "core/popups/UIPopupPanel.h"

class Button;
class Label;

/// Counts down to the end of the server's maintenance. OK quits meanwhile, and logs out once it is over.
class PanelPopupMaintenance final : public UIPopupPanel {
public:
    void Bind(Binder& bind) override;

    void SetRemainSecond(int remainsecond) { m_RemainTime = remainsecond; }
    /// The remaining time as the popup shows it, such as "25h 00m 00s".
    static std::string FormatRemainTime(TimeSpan remain);

private:
    void OnIn(bool isFirstCall) override;
    void Initialize();
    Routine Countdown();
    void EndMaintenance();
    void OnClickFunction();

    Ref<Label> m_NoticeTitle;
    Ref<Label> m_NoticeContent1;
    Ref<Label> m_NoticeContent2;
    Ref<Label> m_NoticeTime;
    Ref<Button> m_btnOk;
    int m_RemainTime = 0;
    bool m_isAppQuit = true;
};
