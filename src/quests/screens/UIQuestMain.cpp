/*
 * Fills and drives a tabbed quest view from QuestManager and the reference tables. Opening it
 * fills the top bar, whose countdown is then redrawn on each frame while a season time is running.
 * A click on a tab toggle becomes a tab number, and SetTab() hides the pages, loads the chosen one
 * and shows it. Milestone, ranking and reward rows are made from template cells through one helper
 * and kept in lists. Quest-clear callbacks go on to the daily and season lists.
 */
#include "quests/screens/UIQuestMain.h"

#include "base/text/Format.h"
#include "core/util/UIUtility.h"
#include "core/widgets/UIToolTipButton.h"
#include "engine/ui/containers/CenterOnChild.h"
#include "engine/ui/containers/Grid.h"
#include "engine/ui/containers/ScrollView.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/ProgressBar.h"
#include "engine/ui/widgets/Sprite.h"
#include "engine/ui/widgets/TextureWidget.h"
#include "protocol/AccountManager.h"
#include "protocol/FishingNetwork.h"
#include "quests/QuestManager.h"
#include "quests/screens/UIMileStoneSlot.h"
#include "quests/screens/UIQuestScrollView.h"
#include "refdata/DataManager.h"
#include "refdata/tables/CReferenceManager.h"

namespace {

// Makes a new cell from a template under the grid and returns its component of the template's own
// type. A missing template or grid gives an empty Ref, which is why the callers test the result
// before filling it.
template <class Cell>
Ref<Cell> Copy(const Ref<Cell>& original, const Ref<Grid>& grid, std::string_view name) {
    if (!original || !grid) return {};
    const Ref<SceneObject> made = UIUtility::MakeSlot(original->Object(), grid->Object(), 0);
    made->SetName(std::string(name));
    return made->template GetComponent<Cell>();
}

}  // namespace

void UIQuestMileStoneSlot::Bind(Binder& bind) {
    bind(FIELD(BtnSlot), FIELD(lbQuestPoint), FIELD(goOpenedReward), FIELD(goCloseReward));
}

void UIQuestMileStoneSlot::OnWake() {
    // The lambda reads m_pUIQuestTop and m_OrderID when the click comes, not when it is
    // registered, so waking before SetInfo() is fine as long as SetInfo() runs before the first
    // click.
    BtnSlot->OnClick(this, [this](SceneObject&) { m_pUIQuestTop->SelectMileStone(m_OrderID); });
}

void UIQuestMileStoneSlot::SetInfo(UIQuestTop& top, int OrderID, int QuestPoint) {
    m_pUIQuestTop = top;
    m_OrderID = OrderID;
    SetQuestPoint(QuestPoint);
    SetRewardState();
}

void UIQuestMileStoneSlot::SetQuestPoint(int point) { lbQuestPoint->SetText(std::to_string(point)); }

void UIQuestMileStoneSlot::SetRewardState() {
    // The opened and closed pictures take opposite values of one flag, so exactly one of them is
    // switched on. Call this again after a reward is collected, as the slot does not watch for the
    // change.
    const bool opened = QuestManager::Instance().IsMileStoneReward(m_OrderID);
    goOpenedReward->SetActive(opened);
    goCloseReward->SetActive(!opened);
}

void UIQuestTop::Bind(Binder& bind) {
    bind(FIELD(lbQuestTime), FIELD(lbMyQuestPoint), FIELD(goQuestRewardGroup), FIELD(m_pUIMileStoneReward),
         FIELD(goOrgMileStoneSlot), FIELD(m_UIMileStoneGrid), FIELD(m_UIMileStoneScrollView));
}

void UIQuestTop::SetInfo() {
    SetMyQuestPoint();
    SetMileStoneReward();
    SetQuestTime();
}

void UIQuestTop::SetMyQuestPoint() { lbMyQuestPoint->SetText(std::to_string(QuestManager::Instance().QuestPoint())); }

void UIQuestTop::SetMileStoneReward() {
    QuestManager& quests = QuestManager::Instance();
    const auto* rows = DataManager::Instance().GetListQuestPointSumReward(quests.SeasonID(), quests.SeasonGroupID());
    // Without rows for this season and group, the bar keeps its present slots and selection.
    if (!rows) return;
    bool chosen = false;
    for (const CRefQuestPointSumReward* row : *rows) {
        const Ref<UIQuestMileStoneSlot> slot = MakeMileStoneSlot(row->OrderID);
        if (!slot) continue;
        slot->SetInfo(*this, row->OrderID, row->QuestPointSumGoal);
        // Selects the first row, in table order, whose goal is still above the player's points.
        // With 100 points and goals of 50, 100 and 150, the comparison is strict, so 100 counts as
        // reached and 150 is chosen. When every goal is reached, the selection is left as it was.
        if (!chosen && row->QuestPointSumGoal > quests.QuestPoint()) {
            chosen = true;
            m_SelectedMileStoneID = row->OrderID;
        }
        m_ListQuestMileStoneSlot.push_back(slot);
    }
    m_UIMileStoneGrid->Reposition();
}

Ref<UIQuestMileStoneSlot> UIQuestTop::MakeMileStoneSlot(int OrderID) {
    // The order number is padded to three digits, so 7 becomes "007" and names up to 999 sort as
    // text in number order.
    return Copy(goOrgMileStoneSlot, m_UIMileStoneGrid, Format("{0:000}", OrderID));
}

void UIQuestTop::SetQuestTime() {
    // The call fills both times and tells whether they apply. The flag must be set before
    // UpdateRemainTime(), which returns at once when it is false.
    m_IsTime = QuestManager::Instance().GetCurQuestSeasonTime(m_StartQuestTime, m_EndQuestTime);
    if (m_IsTime) {
        UpdateRemainTime();
    } else {
        // An empty span shows "00:00" rather than leaving the text of an earlier season.
        SetRemainTime({});
    }
}

void UIQuestTop::UpdateRemainTime() {
    if (!m_IsTime) return;
    // Measured against server time, so the device's own clock does not affect the countdown.
    const TimeSpan left = m_EndQuestTime - FishingNetwork::Instance().ServerTime();
    // Below one full second the countdown ends: the flag drops, later frames return early and the
    // label keeps its last text until SetQuestTime() runs again.
    if (left.Ticks() < TimeSpan::FromSeconds(1).Ticks()) {
        m_IsTime = false;
        return;
    }
    SetRemainTime(left);
}

void UIQuestTop::SetRemainTime(TimeSpan left) {
    // Whole seconds, rounded down and never below zero, so a span that has already passed cannot
    // print negative parts.
    const int64_t seconds = std::max<int64_t>(left.Ticks() / TimeSpan::FromSeconds(1).Ticks(), 0);
    const int64_t days = seconds / 86400, hours = seconds % 86400 / 3600, minutes = seconds % 3600 / 60;
    // Shows the two largest useful units, so the same pattern has three meanings. 90061 seconds
    // gives "01:01" for one day and one hour, 3725 gives "01:02" for one hour and two minutes, and
    // 125 gives "02:05" for two minutes and five seconds.
    if (days > 0) return lbQuestTime->SetText(Format("{0:00}:{1:00}", days, hours));
    if (hours > 0) return lbQuestTime->SetText(Format("{0:00}:{1:00}", hours, minutes));
    lbQuestTime->SetText(Format("{0:00}:{1:00}", minutes, seconds % 60));
}

void UIQuestTop::SelectMileStone(int OrderID) {
    // A click on the milestone already selected does not load the reward panel again.
    if (OrderID == m_SelectedMileStoneID) return;
    m_SelectedMileStoneID = OrderID;
    m_pUIMileStoneReward->SetMileStoneReward(OrderID);
}

void UIRankingScrollView::Bind(Binder& bind) {
    bind(FIELD(goRewardGroup), FIELD(goRankingGroup), FIELD(BtnReward), FIELD(BtnRanking), FIELD(m_UIRankingGrid),
         FIELD(m_UIRankingRewardGrid), FIELD(m_UIRankingScrollView), FIELD(m_UIRankingRewardScrollView),
         FIELD(goOrgRankingSlot), FIELD(goOrgRankingRewardSlot), FIELD(m_UIMyRankingSlot));
}

void UIRankingScrollView::OnWake() {
    // SetRanking() switches the pressed button off and the other one on, so the two take turns on
    // screen.
    BtnReward->OnClick(this, [this](SceneObject&) { SetRanking(true); });
    BtnRanking->OnClick(this, [this](SceneObject&) { SetRanking(false); });
}

void UIRankingScrollView::SetRanking(bool bIsRanking) {
    goRankingGroup->SetActive(!bIsRanking);
    BtnReward->SetActive(!bIsRanking);
    goRewardGroup->SetActive(bIsRanking);
    BtnRanking->SetActive(bIsRanking);
    bIsRanking ? CreateRankingScrollView() : CreateRankingRewardScrollView();
}

void UIRankingScrollView::CreateRankingScrollView() {
    // Rows are built once and kept, so switching back and forth is cheap, but later changes in the
    // ranking data do not reach rows already made. A build that gave no rows is tried again on the
    // next call.
    if (!m_ListRankingSlot.empty()) return;
    const auto& list = QuestManager::Instance().RankingRecordInfo();
    const int64_t me = AccountManager::Instance().PID();
    for (size_t i = 0; i < list.size(); ++i) {
        if (!list[i]) continue;
        // The player's own record fills the separate slot and gets no row in the grid. Names
        // follow the list index, so if the player is at index 2 the rows are "000", "001", "003".
        if (list[i]->PID == me) {
            m_UIMyRankingSlot->SetInfo(*list[i]);
            continue;
        }
        if (const Ref<UIRankingSlot> row = MakeRankingSlot(static_cast<int>(i))) {
            row->SetInfo(*list[i]);
            m_ListRankingSlot.push_back(row);
        }
    }
    // The grid is laid out before the scroll is reset, so the reset acts on rows already in place.
    m_UIRankingGrid->Reposition();
    m_UIRankingScrollView->ResetPosition();
}

void UIRankingScrollView::CreateRankingRewardScrollView() {
    if (!m_ListRankingRewardSlot.empty()) return;
    QuestManager& quests = QuestManager::Instance();
    const DataManager& data = DataManager::Instance();
    // Zero stands for no reward table. It stays zero when the season row is missing, and the
    // lookup below is then skipped.
    int key = 0;
    // Weekly events keep their seasons in a table of their own; every other event type reads the
    // normal season table.
    if (quests.EventType() == EEventType::WEEKLYQUEST) {
        if (const auto* row = data.GetWeeklyQuestSeason(quests.SeasonID(), quests.SeasonGroupID()))
            key = row->QuestRankingRewardID;
    } else if (const auto* row = data.GetQuestSeason(quests.SeasonID(), quests.SeasonGroupID())) {
        key = row->QuestRankingRewardID;
    }
    const auto* rows = key != 0 ? CReferenceManager::Instance().FindRefQuestRankingReward(key) : nullptr;
    if (rows) {
        for (size_t i = 0; i < rows->size(); ++i) {
            if (const Ref<UIRankingRewardSlot> slot = MakeRankingRewardSlot(static_cast<int>(i))) {
                slot->SetInfo((*rows)[i]);
                m_ListRankingRewardSlot.push_back(slot);
            }
        }
    }
    m_UIRankingRewardGrid->Reposition();
    m_UIRankingRewardScrollView->ResetPosition();
}

Ref<UIRankingSlot> UIRankingScrollView::MakeRankingSlot(int index) {
    return Copy(goOrgRankingSlot, m_UIRankingGrid, Format("{0:000}", index));
}

Ref<UIRankingRewardSlot> UIRankingScrollView::MakeRankingRewardSlot(int index) {
    return Copy(goOrgRankingRewardSlot, m_UIRankingRewardGrid, Format("{0:000}", index));
}

void UIQuestMain::Bind(Binder& bind) {
    bind(FIELD(BtnAllClear), FIELD(BtnClose), FIELD(m_QuestToggle), FIELD(goDailyGroup), FIELD(goSeasonGroup),
         FIELD(goRankingGroup), FIELD(m_UIQuestTop), FIELD(m_UIDailyScrollView), FIELD(m_UISeasonScrollView));
    // The ranking tab's own scroll view has the tab's field name, so the tab goes by another.
    bind.Field("m_UIRankingTab", m_UIRankingScrollView);
}

void UIQuestMain::OnWake() {
    for (const auto& toggle : m_QuestToggle) toggle->OnClick(this, &UIQuestMain::OnClickQuestTab);
    BtnAllClear->OnClick(this, [this](SceneObject&) { OnClickAllClear(); });
    BtnClose->OnClick(this, [this](SceneObject&) { OnClickClose(); });
}

void UIQuestMain::OnIn(bool) { m_UIQuestTop->SetInfo(); }

void UIQuestMain::OnClickQuestTab(SceneObject& toggle) {
    // The toggle's position in the list is the tab number, so the bound order must match
    // eQuestTabState: index 1 opens SEASON. An object that is not in the list changes nothing.
    for (size_t i = 0; i < m_QuestToggle.size(); ++i) {
        if (m_QuestToggle[i].Get() == &toggle) return SetTab(static_cast<eQuestTabState>(i));
    }
}

void UIQuestMain::SetTab(eQuestTabState tab) {
    // All pages go off first, so at most the chosen one is on afterwards, whichever tab was open
    // before. Its content is set while it is still hidden.
    for (const auto& page : {goDailyGroup, goSeasonGroup, goRankingGroup}) page->SetActive(false);
    m_eCurQuestTabState = tab;
    switch (tab) {
        case eQuestTabState::SEASON:
            m_UISeasonScrollView->SetInfo(EQuestCategory::SEASON);
            if (m_UISeasonScrollView) goSeasonGroup->SetActive(true);
            break;
        case eQuestTabState::DAILY:
            m_UIDailyScrollView->SetInfo(EQuestCategory::DAILY);
            if (m_UIDailyScrollView) goDailyGroup->SetActive(true);
            break;
        // RANKING lands here, and so would any toggle index past the named tabs.
        default:
            m_UIRankingScrollView->SetRanking(true);
            if (m_UIRankingScrollView) goRankingGroup->SetActive(true);
            break;
    }
}

void UIQuestMain::CallbackQuestAllClear(int, const RecordList<CPlayerQuest>& ListDailyQuest,
                                        const RecordList<CPlayerQuest>& ListSeasonQuest) {
    // Each view receives only the list of its own category, so the two lists must not be swapped.
    m_UIDailyScrollView->ClearAllQuest(ListDailyQuest);
    m_UISeasonScrollView->ClearAllQuest(ListSeasonQuest);
}

// Only the view that matches the category is told; any other category touches neither list.
void UIQuestMain::CallbackQuestClear(int QuestID, EQuestCategory Category) {
    if (Category == EQuestCategory::SEASON) m_UISeasonScrollView->ClearQuest(QuestID);
    if (Category == EQuestCategory::DAILY) m_UIDailyScrollView->ClearQuest(QuestID);
}
