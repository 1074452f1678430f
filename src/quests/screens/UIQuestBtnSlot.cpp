/*
 * Runs one group button and the text for time left that the quest screens share. InitBtn settles
 * whether the group is locked, open or a past day, and the highlight and the tap both follow from
 * that. An open button passes its index to the page; a locked one shows its start time over the
 * name and fades it out.
 */
#include "quests/screens/UIQuestBtnSlot.h"

#include "core/localisation/Localization.h"
#include "core/widgets/UIToolTipButton.h"
#include "engine/scene/FrameClock.h"
#include "engine/ui/containers/CenterOnChild.h"
#include "engine/ui/containers/Grid.h"
#include "engine/ui/containers/ScrollView.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/ProgressBar.h"
#include "engine/ui/widgets/Sprite.h"
#include "engine/ui/widgets/TextureWidget.h"
#include "protocol/FishingNetwork.h"
#include "quests/QuestManager.h"
#include "refdata/DataManager.h"

namespace {

constexpr Color kPastSelected = Color::FromBytes(255, 219, 57);
constexpr Color kPastUnselected = Color::FromBytes(200, 200, 200);
constexpr float kFullSeconds = 1.0f;

}  // namespace

namespace QuestTime {

std::string Remaining(TimeSpan left) {
    if (left.Ticks() <= 0) return LocalizeFormat("PublicTimeHM", 0, 0);
    // Whole seconds, split from the largest unit down. 90061 seconds give 1 day, 1 hour and 1
    // minute; 3725 give 1 hour and 2 minutes; 125 give 2 minutes and 5 seconds.
    const int64_t seconds = left.Ticks() / TimeSpan::FromSeconds(1).Ticks();
    const int64_t days = seconds / 86400, hours = seconds % 86400 / 3600, minutes = seconds % 3600 / 60;
    if (days > 0) return LocalizeFormat("PublicTimeDH", days, hours, minutes);
    if (hours > 0) return LocalizeFormat("PublicTimeHM", hours, minutes);
    return LocalizeFormat("PublicTimeMS", minutes, seconds % 60);
}

}  // namespace QuestTime

void UIQuestBtnSlot::Bind(Binder& bind) {
    bind(FIELD(m_LockObj), FIELD(m_BtnName), FIELD(m_BtnBack), FIELD(m_NextTimeLabel), FIELD(m_PrevBtnName),
         FIELD(m_PrevBtn), FIELD(m_PrevBtnLine));
}

void UIQuestBtnSlot::OnWake() { Object().OnClick(this, &UIQuestBtnSlot::OnClickFunction); }

void UIQuestBtnSlot::InitBtn(const CRefQuestGroupList* info, int index, bool isLock, Callback<int> action,
                             bool isRefresh) {
    if (!info) return;
    SetActive(true);
    m_GroupInfo = info;
    m_ActionEvent = std::move(action);
    m_MyIndex = index;
    m_isLock = isLock;
    m_LockObj->SetActive(isLock);
    m_BtnName->SetText(Localize(info->QuestName));
    m_PrevBtnName->SetText(Localize(info->QuestName));
    QuestManager& quests = QuestManager::Instance();
    // A past day is a daily group whose start day lies before the event's current one. It swaps
    // the normal button for the past one, and SetBtnBack reads the flag, so it is settled first.
    m_IsPrvDaily = static_cast<EQuestCategory>(info->QuestType) == EQuestCategory::DAILY &&
                   info->DailyQuestStartDay < quests.GetDailyQuestStartDay(quests.EventType());
    m_PrevBtn->SetActive(m_IsPrvDaily);
    m_BtnBack->SetActive(!m_IsPrvDaily);
    // A refresh leaves the highlight alone, so the selected button stays marked.
    if (!isRefresh) SetBtnBack(false);
}

void UIQuestBtnSlot::SetBtnActive(bool isActive) {
    SetActive(isActive);
    // Brings the name back to full strength, in case the start time was covering it.
    ShowStartsIn(0);
}

void UIQuestBtnSlot::ShowStartsIn(float alpha) {
    m_NextTimeLabel->SetAlpha(alpha);
    // The time takes the name's place while it shows.
    m_BtnName->SetAlpha(1 - alpha);
}

void UIQuestBtnSlot::SetBtnBack(bool isClick) {
    if (m_IsPrvDaily) {
        m_PrevBtnLine->SetColor(isClick ? kPastSelected : kPastUnselected);
        return;
    }
    // Selection comes before the lock: a selected button is yellow even when locked.
    m_BtnBack->SetSpriteName(isClick ? "Quest_Btn_Yellow" : m_isLock ? "Quest_Btn_Off" : "Quest_Btn_On");
}

std::string UIQuestBtnSlot::BackSprite() const { return m_BtnBack->SpriteName(); }

void UIQuestBtnSlot::OnClickFunction(SceneObject&) {
    if (!m_isLock) return m_ActionEvent(m_MyIndex);
    // Another tap during the fade starts it again from full strength.
    m_fade.Stop();
    m_fade = StartRoutine(GetFadeTime());
}

std::string UIQuestBtnSlot::StartsIn() const {
    QuestManager& quests = QuestManager::Instance();
    const EEventType type = quests.EventType();
    const int today = quests.GetDailyQuestStartDay(type);
    // The current day's end plus the full days in between. With today 3, start day 5 and 1440
    // minutes a day, that is (5 - 3 - 1) * 1440, one day after today ends; for day 4 it is the
    // very moment today ends. Needs a group, which GetFadeTime checks.
    const DateTime start = quests.GetDailyQuestTime(type) +
                           TimeSpan::FromMinutes(static_cast<double>(m_GroupInfo->DailyQuestStartDay - today - 1) *
                                                 quests.DailyQuestDurationMin);
    return LocalizeFormat("Quest_StartIn", QuestTime::Remaining(start - FishingNetwork::Instance().ServerTime()));
}

Routine UIQuestBtnSlot::GetFadeTime() {
    if (!m_NextTimeLabel || !m_GroupInfo) co_return;
    ShowStartsIn(1);
    m_NextTimeLabel->SetActive(true);
    m_NextTimeLabel->SetText(StartsIn());
    co_await Seconds{kFullSeconds};
    // Alpha falls by the seconds passed, so the fade takes about one second after the full second
    // above. Unscaled time keeps it going when the game's time is slowed or stopped.
    for (float alpha = 1; alpha > 0; alpha -= Time().UnscaledDelta()) {
        m_NextTimeLabel->SetText(StartsIn());
        ShowStartsIn(alpha);
        co_await NextFrame{};
    }
    // The loop ends without drawing its last value, so the name is set to full strength here.
    ShowStartsIn(0);
    m_NextTimeLabel->SetActive(false);
}
