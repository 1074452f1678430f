/*
 * Runs the quest popup's page: the milestone track with its reward preview, the group buttons and
 * the list of quests in the selected group. Onin fixes the event type, subscribes to the news and
 * fills everything; later news of progress, a daily reset or milestones rebuilds just the parts
 * concerned, until OnDisable unsubscribes. The selected button's index ties the parts together, as
 * it also picks the row in the event's reference groups. Each frame the last milestone's pinned
 * copy is shown or hidden by where the track stands.
 */
#include "quests/screens/UIQuestContentsPage.h"

#include <cmath>

#include "base/text/Format.h"
#include "core/localisation/Localization.h"
#include "core/popups/PanelRegistry.h"
#include "core/popups/UIPopupPanelManager.h"
#include "core/widgets/UIToolTipButton.h"
#include "engine/device/Preferences.h"
#include "engine/scene/Scene.h"
#include "engine/ui/containers/CenterOnChild.h"
#include "engine/ui/containers/Grid.h"
#include "engine/ui/containers/ScrollView.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/ProgressBar.h"
#include "engine/ui/widgets/Sprite.h"
#include "engine/ui/widgets/TextureWidget.h"
#include "protocol/FishingNetwork.h"
#include "protocol/news/QuestNews.h"
#include "quests/QuestManager.h"
#include "quests/screens/MileStoneStrip.h"
#include "quests/screens/QuestRewardRows.h"
#include "quests/screens/UIQuestBtnSlot.h"
#include "quests/screens/UIQuestScrollView.h"
#include "refdata/DataManager.h"

namespace {

constexpr Color kNextTarget = Color::FromBytes(46, 46, 46);
constexpr Color kOtherTarget = Color::FromBytes(115, 114, 114);
/// The group buttons stand in rows of three, this far apart.
constexpr float kButtonRowHeight = 57;
// Used to round the number of groups up to full rows.
constexpr int kButtonsInRow = 3;
constexpr size_t kPreviewCells = 6;

}  // namespace

void UIQuestContentsPage::Bind(Binder& bind) {
    bind(FIELD(m_LabelTitle), FIELD(m_RankBtn), FIELD(m_SeasonEndTime), FIELD(m_MileStoneScroll),
         FIELD(m_MileStoneGrid), FIELD(m_MileStoneContens), FIELD(m_MyPoint), FIELD(m_TargetPoint),
         FIELD(m_LastRewardGroup), FIELD(m_CompleteGroup), FIELD(m_NoCompleteGroup), FIELD(m_ReciveGroup),
         FIELD(m_LastMileStonBtn), FIELD(m_MileStonTargetObj), FIELD(m_BtnBottom), FIELD(m_DailyQuestEndTime),
         FIELD(m_DailyQuestTimeGroup), FIELD(m_DailyQuestInfo), FIELD(m_SortBtn), FIELD(m_SortBtnBack),
         FIELD(RewardItems), FIELD(m_RewardGrid), FIELD(m_QuestScroll), FIELD(m_QuestBtnSlot), FIELD(m_Center),
         FIELD(spriteRewardLine), FIELD(spriteRewardTop), FIELD(spriteRewardGradation), FIELD(labelRewardPint));
}

void UIQuestContentsPage::OnWake() {
    for (const auto& button : {m_SortBtn, m_RankBtn, m_LastMileStonBtn})
        button->OnClick(this, &UIQuestContentsPage::OnClickFunction);
    // Centring a milestone drives the highlight and the reward preview, whether it came from a tap
    // or from the page itself.
    m_Center->onCenter.Assign(this, &UIQuestContentsPage::OnCenter);
}

void UIQuestContentsPage::Onin() {
    QuestManager& quests = QuestManager::Instance();
    quests.CallbackMileStoneRefreshEvent.Assign(this, &UIQuestContentsPage::SetMileStone);
    QuestNews::Instance().ResetDailyEventDelegateEvent.Assign(this, &UIQuestContentsPage::OnDailyReset);
    QuestNews::Instance().OnQuestProgressDelegateEvent.Assign(this, &UIQuestContentsPage::OnRefreshQuest);
    // Kept for as long as the page is in, so the later handlers all work on the event it was
    // opened for.
    m_EventType = quests.EventType();
    const QuestEventInfo* info = quests.GetQuestInfo(m_EventType, QuestManager::kCurrent);
    if (!info) return;
    if (m_EventType == EEventType::UNLOCKQUEST) {
        // One key for each season ID, such as "UnlockQuestMap7", so the refresh event is raised on
        // the first opening and not again while the preference is kept.
        const std::string key = "UnlockQuestMap" + std::to_string(info->SeasonID);
        if (Preferences::Instance().GetInt(key, 0) == 0) {
            Preferences::Instance().SetInt(key, 1);
            quests.CallbackUnlockQuestRefreshEvent(info->SeasonID);
        }
    }
    m_LabelTitle->SetText(
        DataManager::Instance().GetQuestTitle(static_cast<int>(info->EventType), info->SeasonID, info->SeasonGroupID));
    m_RankBtn->SetActive(quests.GetRankOn(m_EventType));
    m_seasonCountdown.Stop();
    m_seasonCountdown = StartRoutine(SeasonEndTime(info->EndTime));
    m_MyPoint->SetText(std::to_string(info->QuestPoint));
    // With the flag unset the old selection is dropped and SetGroupList picks a group afresh; with
    // it set, the player comes back to the button they left.
    if (!quests.IsQuestPopupoOpen) {
        m_SelectBtnIndex = -1;
        SetGroupList(false);
    } else {
        SetGroupList(true);
    }
    SetMileStone();
}

void UIQuestContentsPage::OnDisable() {
    QuestManager& quests = QuestManager::Instance();
    quests.CallbackMileStoneRefreshEvent.Clear();
    QuestNews::Instance().ResetDailyEventDelegateEvent.Clear();
    QuestNews::Instance().OnQuestProgressDelegateEvent.Clear();
    quests.SetDailyChange(m_EventType);
}

// The quest list is found by category and day, which does not yet tell the group. The group's
// reference IDs narrow it down, so a quest counts only if it is in both and has the wanted state.
bool UIQuestContentsPage::HasQuestIn(const CRefQuestGroupList& group, EQuestState state) const {
    const QuestList* listed =
        QuestManager::Instance().GetQuestList(static_cast<EQuestCategory>(group.QuestType), group.DailyQuestStartDay);
    if (!listed) return false;
    const auto references =
        DataManager::Instance().GetQuestList(group.QuestType, group.QuestGroup, static_cast<int>(m_EventType));
    for (const auto& quest : *listed) {
        if (quest && quest->State == state && references.contains(quest->QuestID)) return true;
    }
    return false;
}

const CRefQuestGroupList* UIQuestContentsPage::SelectedGroup() const {
    const QuestEventInfo* info = QuestManager::Instance().GetQuestInfo(m_EventType, QuestManager::kCurrent);
    // No selection is -1, which must be caught before the cast below turns it into a huge index.
    if (!info || m_SelectBtnIndex < 0) return nullptr;
    const auto* groups =
        DataManager::Instance().GetQuestGroupList(info->SeasonID, info->SeasonGroupID, static_cast<int>(m_EventType));
    return groups && static_cast<size_t>(m_SelectBtnIndex) < groups->size() ? (*groups)[m_SelectBtnIndex] : nullptr;
}

// Has two ways of working. A refresh repaints the buttons and reloads the list for the group
// already selected; otherwise the highlights are set anew, a group is picked if none is selected,
// and the band of buttons is laid out.
void UIQuestContentsPage::SetGroupList(bool isRefresh) {
    QuestManager& quests = QuestManager::Instance();
    const QuestEventInfo* info = quests.GetQuestInfo(m_EventType, QuestManager::kCurrent);
    if (!info) return;
    const auto* groups =
        DataManager::Instance().GetQuestGroupList(info->SeasonID, info->SeasonGroupID, static_cast<int>(m_EventType));
    if (!groups || groups->empty() || m_QuestBtnSlot.empty()) return;
    const int today = quests.GetDailyQuestStartDay(m_EventType);
    // InitBtn shows a button again when it has a group, so with 5 groups and 9 buttons the last 4
    // stay hidden.
    for (const auto& button : m_QuestBtnSlot) button->SetBtnActive(false);
    bool picked = false;
    for (size_t i = 0; i < groups->size() && i < m_QuestBtnSlot.size(); ++i) {
        const CRefQuestGroupList* row = (*groups)[i];
        m_QuestBtnSlot[i]->InitBtn(row, static_cast<int>(i), today < row->DailyQuestStartDay,
                                   {this, &UIQuestContentsPage::OnClickBtnSlot}, isRefresh);
        if (isRefresh || picked) continue;
        const auto category = static_cast<EQuestCategory>(row->QuestType);
        // A daily group qualifies on its own day and a season group on any day. The first one in
        // order with a quest in process is taken.
        const bool candidate = category == EQuestCategory::SEASON ||
                               (category == EQuestCategory::DAILY && row->DailyQuestStartDay == today);
        if (candidate && HasQuestIn(*row, EQuestState::IN_PROCESS)) {
            picked = true;
            // A selection made earlier is kept, as when progress news calls this with the page
            // already open.
            if (m_SelectBtnIndex == -1) {
                m_QuestBtnSlot[i]->SetBtnBack(true);
                m_SelectBtnIndex = static_cast<int>(i);
                SetDailyQuestTime(row);
            }
        }
    }
    if (isRefresh) {
        const CRefQuestGroupList* selected = SelectedGroup();
        if (!selected) return;
        SetDailyQuestTime(selected);
        SortCheck(selected);
        m_QuestScroll->SetInfo(selected, m_IsListSort && !m_IsSortLock, true);
        return;
    }
    if (!picked || m_SelectBtnIndex < 0) {
        // No group had a quest in process and nothing was selected before, so the first button is
        // taken.
        if (m_SelectBtnIndex < 0) {
            m_QuestBtnSlot[0]->SetBtnBack(true);
            m_SelectBtnIndex = 0;
            SetDailyQuestTime(groups->front());
        }
    }
    // InitBtn has just cleared every highlight, so the selected button is marked again, also when
    // the selection was made on an earlier call.
    if (const Ref<UIQuestBtnSlot> selected =
            m_QuestBtnSlot[std::min<size_t>(m_SelectBtnIndex, m_QuestBtnSlot.size() - 1)])
        selected->SetBtnBack(true);
    const CRefQuestGroupList* selected = SelectedGroup();
    // Runs before SetInfo because it settles m_IsSortLock, which decides whether the list is
    // sorted.
    SortCheck(selected);
    // Rounded up to full rows: 7 groups give (7 + 2) / 3 = 3 rows. The bottom part then moves to
    // 57 - 57 * 3 = -114, and the band becomes 57 * 4 = 228 high. A single row leaves the bottom
    // part at 0.
    const auto rows = static_cast<float>((groups->size() + kButtonsInRow - 1) / kButtonsInRow);
    m_BtnBottom->SetLocalPosition({0, kButtonRowHeight - kButtonRowHeight * rows, 0});
    // The band of buttons is as tall as its rows and the sort switch below them, so no blank stands over the quests.
    if (const SceneObject* band = m_BtnBottom->Parent())
        band->GetComponent<Widget>()->SetHeight(kButtonRowHeight * (rows + 1));
    m_QuestScroll->SetInfo(selected, m_IsListSort && !m_IsSortLock, false);
}

void UIQuestContentsPage::OnClickBtnSlot(int index) {
    if (index < 0 || static_cast<size_t>(index) >= m_QuestBtnSlot.size()) return;
    // A tap on the selected button changes nothing, and the list is not loaded again.
    if (index != m_SelectBtnIndex) {
        m_QuestBtnSlot[index]->SetBtnBack(true);
        if (m_SelectBtnIndex >= 0 && static_cast<size_t>(m_SelectBtnIndex) < m_QuestBtnSlot.size())
            m_QuestBtnSlot[m_SelectBtnIndex]->SetBtnBack(false);
        const CRefQuestGroupList* row = m_QuestBtnSlot[index]->GroupInfo();
        SortCheck(row);
        m_QuestScroll->SetInfo(row, m_IsListSort && !m_IsSortLock, false);
        SetDailyQuestTime(row);
    }
    // Updated last, because the old index is needed above to take the highlight off.
    m_SelectBtnIndex = index;
}

// Sorting needs at least one completed quest in the group. The lock leaves the player's choice in
// m_IsListSort untouched, so it applies again in the next group that can be sorted.
void UIQuestContentsPage::SortCheck(const CRefQuestGroupList* GroupInfo) {
    m_IsSortLock = !GroupInfo || !HasQuestIn(*GroupInfo, EQuestState::COMPLETE);
    // The "on" sprite means that sorting can be switched on. It is off both when the list is
    // sorted already and when there is nothing to sort.
    m_SortBtnBack->SetSpriteName(m_IsSortLock || m_IsListSort ? "Quest_Btn_Off" : "Quest_Btn_On");
}

void UIQuestContentsPage::OnClickFunction(SceneObject& clicked) {
    if (&clicked == m_SortBtn.Get()) {
        if (m_IsSortLock) return;
        m_IsListSort = !m_IsListSort;
        m_SortBtnBack->SetSpriteName(m_IsListSort ? "Quest_Btn_Off" : "Quest_Btn_On");
        m_QuestScroll->SetListSort(m_IsListSort);
    } else if (&clicked == m_RankBtn.Get()) {
        // Fetched by name as a plain popup, so the page need not know the ranking panel's class.
        UIPopupPanelManager::PlayPopup(PanelRegistry::Instance().Get<UIPopupPanel>("PanelQuestRank"));
    } else if (&clicked == m_LastMileStonBtn.Get()) {
        // Stays empty until SetMileStone has found a track. The button then brings the last
        // milestone to the centre, and claims it if it is reached and not yet received.
        if (!m_LastMileStone) return;
        if (m_LastSlot) m_Center->CenterOn(m_LastSlot->Object());
        if (m_IsLastReward) QuestManager::Instance().SendQuestMilestoneRewardReq(m_LastMileStone->OrderID);
    }
}

void UIQuestContentsPage::SetDailyQuestTime(const CRefQuestGroupList* GroupInfo) {
    if (!GroupInfo) return;
    if (static_cast<EQuestCategory>(GroupInfo->QuestType) != EQuestCategory::DAILY) {
        m_DailyQuestTimeGroup->SetActive(false);
        m_DailyQuestInfo->SetActive(false);
        return;
    }
    QuestManager& quests = QuestManager::Instance();
    const int today = quests.GetDailyQuestStartDay(m_EventType);
    // Today's group counts down to its end, and a past one shows the notice instead. A day to come
    // matches neither branch and changes nothing; its button is locked, so a tap does not select
    // it.
    if (GroupInfo->DailyQuestStartDay == today) {
        m_DailyQuestTimeGroup->SetActive(true);
        m_DailyQuestInfo->SetActive(false);
        // Selecting today's group again must not leave two countdowns on the same label.
        m_dailyCountdown.Stop();
        m_dailyCountdown = StartRoutine(DailyEndTime(quests.GetDailyQuestTime(m_EventType)));
    } else if (GroupInfo->DailyQuestStartDay < today) {
        m_DailyQuestTimeGroup->SetActive(false);
        m_DailyQuestInfo->SetActive(true);
    }
}

Routine UIQuestContentsPage::SeasonEndTime(DateTime end) {
    // Without an end time the label is left alone and the popup stays open.
    if (!m_SeasonEndTime || end.Ticks() == 0) co_return;
    while (true) {
        const TimeSpan left = end - FishingNetwork::Instance().ServerTime();
        m_SeasonEndTime->SetText(QuestTime::Remaining(left));
        if (left.Ticks() <= 0) break;
        co_await NextFrame{};
    }
    // The event is over, so the whole popup closes. It is looked up at this point and may be
    // absent.
    if (const Ref<UIPopupPanel> popup = PanelRegistry::Instance().Get<UIPopupPanel>("PanelPopupQuest")) popup->OutNow();
}

Routine UIQuestContentsPage::DailyEndTime(DateTime end) {
    if (!m_DailyQuestEndTime || end.Ticks() == 0) co_return;
    while (true) {
        const TimeSpan left = end - FishingNetwork::Instance().ServerTime();
        m_DailyQuestEndTime->SetText(QuestTime::Remaining(left));
        if (left.Ticks() <= 0) break;
        co_await NextFrame{};
    }
    // The day's end swaps the countdown for the notice and leaves the popup open. The buttons move
    // on to the new day when the daily reset news arrives.
    m_DailyQuestTimeGroup->SetActive(false);
    m_DailyQuestInfo->SetActive(true);
}

void UIQuestContentsPage::SetMileStone() {
    // Cleared before the early return below, so that a claim from an earlier state does not stay
    // on the last milestone's button.
    m_IsLastReward = false;
    QuestManager& quests = QuestManager::Instance();
    const QuestEventInfo* info = quests.GetQuestInfo(m_EventType, QuestManager::kCurrent);
    QuestManager::MileStone target = quests.GetRewardMileStone(m_EventType, QuestManager::kCurrent);
    // A reward milestone comes first as the one the track picks out; the next one is asked for
    // only when there is none.
    if (!target) target = quests.GetNextMileStone(m_EventType, QuestManager::kCurrent);
    if (!info || !target || info->ReceivedMileStoneReward.All().empty() || !m_MileStoneContens || !m_MileStoneGrid) {
        labelRewardPint->SetColor(NORMAL_PINT);
        return;
    }
    const auto& milestones = info->ReceivedMileStoneReward.All();
    const int points = info->QuestPoint;
    // The end of the track has its own display apart from the slots. With a goal of 500, 499
    // points show the target, 500 the claim, and a received reward the complete group.
    m_LastMileStone = milestones.back();
    const bool reached = m_LastMileStone && points >= m_LastMileStone->QuestPointGoal;
    const bool received = m_LastMileStone && m_LastMileStone->Received;
    m_IsLastReward = reached && !received;
    m_ReciveGroup->SetActive(m_IsLastReward);
    m_CompleteGroup->SetActive(reached && received);
    m_NoCompleteGroup->SetActive(!reached);
    if (!reached && m_LastMileStone) {
        m_TargetPoint->SetText(std::to_string(m_LastMileStone->QuestPointGoal));
        m_TargetPoint->SetColor(target->OrderID == m_LastMileStone->OrderID ? kNextTarget : kOtherTarget);
    }
    // The first milestone reached but not received. What matters below is just whether there is
    // one: it colours the gauges of all slots and the points text.
    QuestManager::MileStone claimable;
    for (const auto& milestone : milestones) {
        if (milestone && !milestone->Received && points >= milestone->QuestPointGoal) {
            claimable = milestone;
            break;
        }
    }
    // The template is shown while it is copied and hidden again after the loop, before the grid is
    // laid out.
    m_MileStoneContens->SetActive(true);
    size_t centre = 0;
    for (size_t i = 0; i < milestones.size(); ++i) {
        const auto& milestone = milestones[i];
        // Each gauge starts at the goal before it, and the first at 0. With goals of 100 and 250,
        // 175 points fill the second to (175 - 100) / 150 = 0.5.
        const int previous = i > 0 && milestones[i - 1] ? milestones[i - 1]->QuestPointGoal : 0;
        // Slots are kept between calls, so a copy is made only when the track is longer than it
        // has been so far; those beyond its end are hidden below.
        if (i >= m_MileStoneSlotList.size()) {
            const Ref<UIMileStoneSlot> made =
                Scene::Instance().Instantiate(m_MileStoneContens, m_MileStoneGrid->Object());
            made->Object().SetName(Format("{0:000}_Contents", static_cast<int>(i)));
            m_MileStoneSlotList.push_back(made);
        }
        const Ref<UIMileStoneSlot>& slot = m_MileStoneSlotList[i];
        slot->SetActive(true);
        const bool isTarget = milestone && milestone->OrderID == target->OrderID;
        slot->OnInitItem(milestone, previous, points, isTarget, claimable != nullptr,
                         {this, &UIQuestContentsPage::OnClickMileStone});
        // Remembered for the last milestone's button and for OnFrame, which follows the slot's
        // position.
        if (milestone && m_LastMileStone && milestone->OrderID == m_LastMileStone->OrderID) m_LastSlot = slot;
        if (isTarget) centre = i;
    }
    // Put off to the end of the frame, because the grid is laid out further down and the slot has
    // no final position yet.
    if (centre < m_MileStoneSlotList.size()) StartRoutine(CenterLater(m_MileStoneSlotList[centre]->Object()));
    for (size_t i = milestones.size(); i < m_MileStoneSlotList.size(); ++i) m_MileStoneSlotList[i]->SetActive(false);
    m_MileStoneContens->SetActive(false);
    m_MileStoneGrid->Reposition();
    labelRewardPint->SetColor(claimable ? REWARD_PINT : NORMAL_PINT);
}

Routine UIQuestContentsPage::CenterLater(Ref<SceneObject> target) {
    co_await EndOfFrame{};
    // Checked after the wait, as the slot may be gone by then.
    if (target) m_Center->CenterOn(target, true);
}

void UIQuestContentsPage::OnCenter(SceneObject& centered) {
    Ref<UIMileStoneSlot> slot;
    // The event hands over a plain scene object, so its slot is found by identity. An object that
    // is no slot of this track is ignored.
    for (const auto& candidate : m_MileStoneSlotList) {
        if (candidate && (&candidate->Object() == &centered)) slot = candidate;
    }
    if (!slot) return;
    MileStoneStrip::MoveHighlight(m_CenterSlot, slot);
    const auto& milestone = slot->Milestone();
    if (!milestone) return;
    const QuestEventInfo* info = QuestManager::Instance().GetQuestInfo(m_EventType, QuestManager::kCurrent);
    if (info) {
        // Worked out from the event's present points, not from the flag the slot stored when it
        // was last filled.
        const bool claimable = !milestone->Received && info->QuestPoint >= milestone->QuestPointGoal;
        MileStoneStrip::ShowClaimable({spriteRewardLine, spriteRewardTop, spriteRewardGradation}, *slot, claimable);
    }
    SetItemImage(EItemType::PACKAGE, milestone->PackageID, 0, 0);
}

// The slot has already sent the claim, if there was one, before it calls this. The preview changes
// at once and does not wait for the track to reach the centre.
void UIQuestContentsPage::OnClickMileStone(const CQuestMileStoneInfo& milestone, SceneObject& clicked) {
    SetItemImage(EItemType::PACKAGE, milestone.PackageID, 0, 0);
    m_Center->CenterOn(clicked);
}

void UIQuestContentsPage::SetItemImage(EItemType ItemType, int ItemKey, int ItemCnt, int Index) {
    // A package spreads over the cells from the first one, and the count and index play no part.
    // Another item takes the single cell at its index, and an index outside the cells leaves them
    // all hidden.
    if (ItemType == EItemType::PACKAGE) {
        QuestRewards::ShowPackage(RewardItems, ItemKey, kPreviewCells);
    } else {
        for (const auto& cell : RewardItems) cell->SetActive(false);
        if (Index >= 0 && static_cast<size_t>(Index) < RewardItems.size())
            RewardItems[Index]->SetItemImage(ItemType, ItemKey, ItemCnt, Index);
    }
    m_RewardGrid->Reposition();
}

void UIQuestContentsPage::OnRefreshQuest() {
    const QuestEventInfo* info = QuestManager::Instance().GetQuestInfo(m_EventType, QuestManager::kCurrent);
    if (!info) return;
    m_MyPoint->SetText(std::to_string(info->QuestPoint));
    // Not a refresh, so the sort lock and the highlight are worked out again. The selection
    // survives because the index is not reset here.
    SetGroupList(false);
    SetMileStone();
}

void UIQuestContentsPage::OnDailyReset(EEventType eEventType) {
    // News about another event's day does not concern this page.
    if (eEventType != m_EventType || !QuestManager::Instance().GetQuestInfo(m_EventType, QuestManager::kCurrent))
        return;
    // The locks and past days are worked out again for the new day, while the selected button
    // stays the same.
    SetGroupList(true);
}

// Changes the flag together with both objects, since OnFrame goes by the flag to tell what is
// showing.
void UIQuestContentsPage::SetLastRewardOn(bool on) {
    m_IsLastRewardOn = on;
    m_LastRewardGroup->SetActive(on);
    m_MileStonTargetObj->SetActive(on);
}

void UIQuestContentsPage::OnFrame() {
    if (!m_LastSlot || !m_MileStonTargetObj || !m_LastSlot->ActiveSelf()) return;
    const float x = m_LastSlot->Position().x;
    const float marker = m_MileStonTargetObj->Position().x;
    // The pinned copy stands in for the last milestone while its slot is still to the right of the
    // marker. With the marker at 300, a slot at 320 shows the copy and one at 280 hides it.
    // Testing the flag as well means the objects are switched on a crossing and not on every
    // frame, and an equal position changes nothing.
    if (m_IsLastRewardOn && x < marker) SetLastRewardOn(false);
    if (!m_IsLastRewardOn && x > marker) SetLastRewardOn(true);
}
