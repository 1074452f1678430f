/*
 * Shows how long the maintenance lasts and switches to an ended state when the time runs out.
 * SetRemainSecond has to come before the opening, since OnIn reads the seconds to choose the state
 * and Countdown turns them into a fixed end time. The flag m_isAppQuit carries that state to the
 * OK button.
 */
#include "lobby/title/PanelPopupMaintenance.h"

#include <cmath>

#include "base/time/Clock.h"
#include "core/localisation/Localization.h"
#include "engine/device/Device.h"
#include "engine/scene/Binder.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Label.h"
#include "protocol/FishingNetwork.h"

namespace {

constexpr float kTickSeconds = 1;

/// The term's text, or the format that stands for it when it has none.
std::string FormatOf(std::string_view term, std::string_view fallback) {
    std::string text = Localize(term);
    return text.empty() ? std::string(fallback) : text;
}

}  // namespace

void PanelPopupMaintenance::Bind(Binder& bind) {
    UIPopupPanel::Bind(bind);
    bind(FIELD(m_NoticeTitle), FIELD(m_NoticeContent1), FIELD(m_NoticeContent2), FIELD(m_NoticeTime), FIELD(m_btnOk));
}

void PanelPopupMaintenance::Initialize() { m_btnOk->OnClick(this, &PanelPopupMaintenance::OnClickFunction); }

void PanelPopupMaintenance::OnIn(bool isFirstCall) {
    if (isFirstCall) Initialize();
    // With zero or fewer seconds the time stays hidden, and Countdown skips its loop and goes
    // straight to EndMaintenance.
    m_isAppQuit = m_RemainTime > 0;
    m_NoticeTitle->SetTerm("Maintenance_Title");
    m_NoticeContent1->SetTerm("Maintenance_Body01");
    m_NoticeContent2->SetTerm("Maintenance_Body02");
    for (const auto& label : {m_NoticeTitle, m_NoticeContent1, m_NoticeContent2}) label->SetActive(true);
    m_NoticeTime->SetActive(m_isAppQuit);
    // A countdown left from an earlier opening would otherwise write to the same label as the new
    // one.
    StopAllRoutines();
    StartRoutine(Countdown());
}

std::string PanelPopupMaintenance::FormatRemainTime(TimeSpan remain) {
    // Whole days count as hours: a maintenance of more than a day must not look like one of an hour.
    const int hours = static_cast<int>(std::floor(remain.TotalHours()));
    if (hours > 0) {
        return Utility::SafeStringFormat(FormatOf("Maintenance_TimeHMS", "{0}h {1:D2}m {2:D2}s"), hours,
                                         remain.Minutes(), remain.Seconds());
    }
    // With no whole hour left the hours are dropped: 125 seconds give 2 minutes and 5 seconds,
    // which the fallback format shows as "2m 05s".
    if (remain.Minutes() > 0) {
        return Utility::SafeStringFormat(FormatOf("Maintenance_TimeMS", "{0}m {1:D2}s"), remain.Minutes(),
                                         remain.Seconds());
    }
    return Utility::SafeStringFormat(FormatOf("Maintenance_TimeS", "{0}s"), remain.Seconds());
}

Routine PanelPopupMaintenance::Countdown() {
    const Clock& clock = Service<Clock>();
    // The end is fixed once and each pass measures against it, so ticks that come late do not add
    // up to an error.
    const DateTime end = clock.Now().AddSeconds(m_RemainTime);
    for (TimeSpan remain = end - clock.Now(); remain.TotalSeconds() > 0; remain = end - clock.Now()) {
        m_NoticeTime->SetText(FormatRemainTime(remain));
        co_await RealSeconds{kTickSeconds};
    }
    EndMaintenance();
}

void PanelPopupMaintenance::EndMaintenance() {
    m_RemainTime = 0;
    m_isAppQuit = false;
    m_NoticeContent1->SetTerm("Maintenance_Body03");
    m_NoticeContent1->SetActive(true);
    // OnIn turns this label on again, so the next opening starts with all its texts.
    m_NoticeContent2->SetActive(false);
    m_NoticeTime->SetActive(false);
}

// The flag is read at the tap, so the same button changes its effect once EndMaintenance has run.
void PanelPopupMaintenance::OnClickFunction() {
    if (m_isAppQuit) return Service<Device>().Quit();
    FishingNetwork::Instance().OnDisconnectOk();
}
