/*
 * Plays a queue of quest cards from one coroutine. SetQuestListinfo sorts a batch, appends it to
 * the queue and starts Sequence if it is idle; Sequence works on the front entry, fills the card
 * through SetQuestinfo, animates it and then erases it. The animation event and the back button
 * reach the coroutine through flags that it polls between frames. OnOut stops the coroutine and
 * empties the queue, so nothing carries over to the next opening.
 */
#include "quests/screens/PanelPopupQuestProgress.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/localisation/Localization.h"
#include "core/popups/PanelRegistry.h"
#include "core/util/UIUtility.h"
#include "core/util/Utility.h"
#include "core/widgets/UIToolTipButton.h"
#include "engine/scene/FrameClock.h"
#include "engine/ui/containers/CenterOnChild.h"
#include "engine/ui/containers/Grid.h"
#include "engine/ui/containers/ScrollView.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/ProgressBar.h"
#include "engine/ui/widgets/Sprite.h"
#include "engine/ui/widgets/TextureWidget.h"
#include "fishing/screens/PanelResult.h"
#include "quests/QuestManager.h"
#include "quests/screens/QuestGauge.h"
#include "refdata/DataManager.h"

namespace {

constexpr float kHoldSeconds = 2.0f;

int KindRank(EEventType type) {
    switch (type) {
        case EEventType::NORMALQUEST: return 0;
        case EEventType::UNLOCKQUEST: return 1;
        case EEventType::WEEKLYQUEST: return 2;
        default: return 3;
    }
}

}  // namespace

void PanelPopupQuestProgress::Bind(Binder& bind) {
    UIPopupPanel::Bind(bind);
    bind(FIELD(m_TitleLabel), FIELD(m_InfoLabel), FIELD(m_ProgressBar), FIELD(m_PointNum), FIELD(m_ScoreNum),
         FIELD(m_ScoreInfo), FIELD(m_QuestCountNum), FIELD(m_CompleteGroup), FIELD(m_GetGroup), FIELD(m_ProgressAni),
         FIELD(m_ProgressInAniClip), FIELD(m_ProgressOutAniClip), FIELD(m_ChangeCountAni), FIELD(m_ChangeScoreAniClip),
         FIELD(m_ChangeCountAniClip), FIELD(m_BackBtn), FIELD(m_CardTopOverResult), METHOD(OnAniEvent));
}

void PanelPopupQuestProgress::OnWake() {
    m_BackBtn->OnClick(this, &PanelPopupQuestProgress::OnClickBack);
    // The margin is read here, before PlaceCard first overwrites it, so that the card can go back
    // to its own place later.
    m_cardTop = m_ProgressAni->Object().GetComponent<Widget>()->Layout.margin.top;
}

void PanelPopupQuestProgress::PlaceCard() {
    const Ref<PanelResult> result = PanelRegistry::Instance().Find<PanelResult>();
    // An offset of zero or less counts as not set and leaves the card at its own margin even over
    // a result.
    const bool overResult = result && result->ActiveInHierarchy() && m_CardTopOverResult > 0;
    m_ProgressAni->Object().GetComponent<Widget>()->Layout.margin.top = overResult ? m_CardTopOverResult : m_cardTop;
}

void PanelPopupQuestProgress::OnClickBack(SceneObject&) {
    // With one or two cards m_IsSkip is false and the click does nothing.
    if (m_IsSkip) m_isSkipBtnClick = true;
}

void PanelPopupQuestProgress::OnOut() {
    // Closed from outside in the middle of the cards, the next opening starts afresh.
    m_ProgressRoutine.Stop();
    m_ProgressRoutine = {};
    m_CPlayerQuest.clear();
}

void PanelPopupQuestProgress::Order(std::vector<ProgressInfo>& entries) {
    std::ranges::stable_sort(entries, [](const ProgressInfo& a, const ProgressInfo& b) {
        if (KindRank(a.EventType) != KindRank(b.EventType)) return KindRank(a.EventType) < KindRank(b.EventType);
        // Two entries of the same rank that are both in process, or both not, compare as equal and
        // keep their order. A weekly, a finished normal and a normal in process thus come out as
        // normal in process, finished normal, weekly.
        const bool aOpen = a.State == EQuestState::IN_PROCESS, bOpen = b.State == EQuestState::IN_PROCESS;
        return aOpen && !bOpen;
    });
}

void PanelPopupQuestProgress::SetQuestListinfo(const std::vector<ProgressInfo>& pCPlayerQuest) {
    // A skip pressed for the earlier cards but not yet acted on is dropped, or it would also throw
    // away the new ones.
    m_isSkipBtnClick = false;
    std::vector<ProgressInfo> batch = pCPlayerQuest;
    // Sorting covers the new batch alone. The front of the queue may be the card on screen, and
    // Sequence erases the front when that card leaves; sorting the whole queue could put another
    // entry there.
    Order(batch);
    m_CPlayerQuest.insert(m_CPlayerQuest.end(), batch.begin(), batch.end());
    // The count includes the card on screen: one still showing plus two new ones make three and
    // allow the skip. It is not taken again as cards leave, so the last two of a longer run can be
    // skipped as well.
    m_IsSkip = m_CPlayerQuest.size() > 2;
    // A running Sequence looks at the queue again after each card and so reaches the new entries
    // by itself.
    if (m_ProgressRoutine.IsRunning()) return;
    PlaceCard();
    m_ProgressRoutine = StartRoutine(Sequence());
}

float PanelPopupQuestProgress::Gauge() const { return m_ProgressBar->FillAmount(); }

std::string PanelPopupQuestProgress::GetItemText(EQuestConditionType conditionType, int key) {
    const DataManager& data = DataManager::Instance();
    using enum EQuestConditionType;
    switch (conditionType) {
        case NONE: return {};
        case MAP:
        case EQUIP_MAPID: {
            // The lowest eight bits of the key are the map's number, so a key of 258 looks up map
            // 2.
            const CRefMap* map = data.GetMapInfo(static_cast<uint8_t>(key & 0xFF));
            return map ? Localize(map->Name) : std::string();
        }
        case FISH_GRADE: return UIUtility::GetFishGradeName(static_cast<EGrade>(key));
        case FISH_ID: {
            const CRefFish* fish = data.GetFishInfo(key);
            return fish ? Localize(fish->Name) : std::string();
        }
        case BOOSTERID: {
            const CRefBoosterItem* booster = data.GetBoosterInfo(key);
            return booster ? Localize(booster->Name) : std::string();
        }
        // Other conditions show the key itself, zero included; a negative key gives an empty text.
        default: return key >= 0 ? std::to_string(key) : std::string();
    }
}

void PanelPopupQuestProgress::ShowCount(int value, int target) {
    // A quest without a target is done once it has any progress.
    m_ProgressBar->SetFillAmount(QuestGauge(value, 0, target));
    m_QuestCountNum->SetText(fmt::format("{0}/{1}", value, target));
}

// Fills the card with the state before the change, from Value; Sequence puts in ChangeValue once
// the card has come in. Without a quest row or its type it returns before touching a label.
void PanelPopupQuestProgress::SetQuestinfo(const CPlayerQuest& pCPlayerQuest, const CRefQuest* pCRefQuest) {
    if (!pCRefQuest) return;
    const CRefQuestType* type = DataManager::Instance().GetQuestType(pCRefQuest->QuestType);
    if (!type) return;
    const CRefQuest& row = *pCRefQuest;
    m_GoalType = pCPlayerQuest.GoalType;
    const std::string target = std::to_string(row.TargetValue);
    const std::string c1 = GetItemText(static_cast<EQuestConditionType>(type->ConditionType1), row.ConditionValue1);
    const std::string c2 = GetItemText(static_cast<EQuestConditionType>(type->ConditionType2), row.ConditionValue2);
    const std::string c3 = GetItemText(static_cast<EQuestConditionType>(type->ConditionType3), row.ConditionValue3);
    // The same widgets serve every card, so what an earlier goal type switched on is hidden before
    // this one picks its own.
    for (const auto& label : {m_PointNum, m_ScoreNum, m_QuestCountNum}) label->SetActive(false);
    for (const auto& group : {m_CompleteGroup, m_GetGroup, m_ScoreInfo}) group->SetActive(false);
    m_InfoLabel->SetActive(true);
    // A full bar is the default for goal types that have no count; NORMAL and PROGRESS overwrite
    // it in ShowCount.
    m_ProgressBar->SetFillAmount(1);
    m_InfoLabel->SetText(LocalizeFormat(type->QuestDesc, target, c1, c2, c3));
    switch (m_GoalType) {
        case EQuestGoalType::NORMAL:
            m_QuestCountNum->SetActive(true);
            ShowCount(pCPlayerQuest.Value, row.TargetValue);
            // NORMAL takes a text of its own, under the description's key with "_1" added: a key
            // "Catch" becomes "Catch_1".
            m_InfoLabel->SetText(
                LocalizeFormat(fmt::format("{0}_1", std::string(type->QuestDesc)), target, c1, c2, c3));
            m_InfoLabel->SetActive(Utility::IsClientVersion(type->BundleVersionMinAOS, type->BundleVersionMaxAOS));
            break;
        case EQuestGoalType::RECORD:
            m_ScoreInfo->SetActive(true);
            m_ScoreNum->SetActive(true);
            m_ScoreNum->SetText(std::to_string(pCPlayerQuest.Value));
            break;
        case EQuestGoalType::PROGRESS:
            m_QuestCountNum->SetActive(true);
            ShowCount(pCPlayerQuest.Value, row.TargetValue);
            break;
        case EQuestGoalType::ENDLESS_PROGRESS:
            m_PointNum->SetActive(true);
            m_PointNum->SetText(std::to_string(row.QuestPoint));
            break;
        default: break;
    }
}

void PanelPopupQuestProgress::PlayChange(const std::string& clip) {
    // No event can come from a clip that does not start, so the flag is raised here and Sequence
    // does not wait for one.
    if (!m_ChangeCountAni || clip.empty() || !m_ChangeCountAni->Play(clip)) m_IsAniEvent = true;
}

Routine PanelPopupQuestProgress::Sequence() {
    if (!m_ProgressAni || m_ProgressInAniClip.empty() || m_ProgressOutAniClip.empty()) {
        m_ProgressRoutine = {};
        OutNow();
        co_return;
    }
    QuestManager& quests = QuestManager::Instance();
    const DataManager& data = DataManager::Instance();
    while (!m_CPlayerQuest.empty()) {
        // This is a copy because SetQuestListinfo can append while the coroutine is suspended, and
        // a reference into the vector could then dangle.
        const ProgressInfo card = m_CPlayerQuest.front();
        const CRefQuest* row = data.GetQuest(card.QuestID);
        if (!row) {
            m_CPlayerQuest.erase(m_CPlayerQuest.begin());
            continue;
        }
        // Cleared for each card, or the flag left by the one before would end the wait for this
        // card's event at once.
        m_IsAniEvent = false;
        if (const QuestEventInfo* event = quests.GetQuestInfo(card.EventType, card.MapID)) {
            m_TitleLabel->SetText(
                data.GetQuestTitle(static_cast<int>(event->EventType), event->SeasonID, event->SeasonGroupID));
        } else if (card.Category == EQuestCategory::TUTORIAL) {
            m_TitleLabel->SetText(Localize(quests.TutorialSeasonName));
        }
        SetQuestinfo(card, row);
        m_ProgressAni->Play(m_ProgressInAniClip);
        while (m_ProgressAni->IsPlaying()) co_await NextFrame{};

        switch (card.GoalType) {
            case EQuestGoalType::NORMAL:
            case EQuestGoalType::PROGRESS:
                ShowCount(card.ChangeValue, row->TargetValue);
                // With a target of 5, a new value of 3 goes straight to the hold, while 5 plays
                // the clip; a target of 0 plays it at any value.
                if (row->TargetValue > 0 && card.ChangeValue < row->TargetValue) {
                    m_IsAniEvent = true;
                } else {
                    PlayChange(m_ChangeCountAniClip);
                }
                break;
            case EQuestGoalType::RECORD: PlayChange(m_ChangeScoreAniClip); break;
            default: m_IsAniEvent = true; break;
        }
        // A clip that ends without its event lets the card go on all the same.
        while (!m_IsAniEvent && m_ChangeCountAni && m_ChangeCountAni->IsPlaying()) co_await NextFrame{};
        m_IsAniEvent = true;
        // The old score stays up until the clip's event, or its end, and the new one shows while
        // the rest of the clip plays out.
        if (card.GoalType == EQuestGoalType::RECORD) m_ScoreNum->SetText(std::to_string(card.ChangeValue));
        while (m_ChangeCountAni && m_ChangeCountAni->IsPlaying()) co_await NextFrame{};

        // A skip pressed before the hold, while the card came in or changed, makes the hold last
        // no time at all.
        for (float held = 0; held < kHoldSeconds && !m_isSkipBtnClick; held += Time().Delta()) co_await NextFrame{};
        // A skip during the hold still lets the card leave; one while it leaves cuts that short.
        const bool skippedInHold = m_isSkipBtnClick;
        m_ProgressAni->Play(m_ProgressOutAniClip);
        while (m_ProgressAni->IsPlaying() && (skippedInHold || !m_isSkipBtnClick)) co_await NextFrame{};
        // The entry leaves the queue after its card has gone, so Cards() still lists it while it
        // shows.
        if (!m_CPlayerQuest.empty()) m_CPlayerQuest.erase(m_CPlayerQuest.begin());
        if (m_isSkipBtnClick) break;
    }
    m_CPlayerQuest.clear();
    // The handle is emptied before closing: if OutNow calls OnOut from here, Stop then does not
    // act on the coroutine that is still executing.
    m_ProgressRoutine = {};
    OutNow();
}
