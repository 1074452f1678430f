/*
 * Lists the masters ranking, with the player's own row repeated in a pinned slot at the top and
 * another at the bottom. Opening the popup either asks the manager for a new ranking or draws the
 * records it already holds, and each answer comes back through RefreshRanking. Missing rows are
 * created over several frames, while existing ones are refilled in one go. FillRows also finds the
 * player's row, which OnUpdate then follows to show or hide the top slot. One fish list is shared
 * by the rows and moved under whichever is opened.
 */
#include "events/screens/masters/PanelPopupMastersRanking.h"

#include <algorithm>

#include "core/CommonDefine.h"
#include "core/localisation/Localization.h"
#include "core/widgets/UIToolTipButton.h"
#include "engine/scene/Binder.h"
#include "engine/ui/containers/Grid.h"
#include "engine/ui/containers/ScrollView.h"
#include "engine/ui/widgets/Label.h"
#include "events/MastersManager.h"
#include "events/screens/EventRoutes.h"
#include "events/screens/masters/PanelPopupMastersRankingFishList.h"
#include "messages/RankingMessages.h"
#include "protocol/AccountManager.h"
#include "views/events/EventTexts.h"

namespace {

/// About what the list shows at once.
constexpr size_t kRowsPerFrame = 3;

}  // namespace

void PanelPopupMastersRanking::Bind(Binder& bind) {
    UIPopupPanel::Bind(bind);
    bind(FIELD(BtnClose), FIELD(BtnReward), FIELD(LabelMyRank), FIELD(ScrollViewRanking), FIELD(TableRanking),
         FIELD(OriginRankingSlot), FIELD(TopRankingSlot), FIELD(BottomRankingSlot), FIELD(FishList),
         FIELD(m_RankToolTip));
}

void PanelPopupMastersRanking::OnWake() {
    BtnClose->OnClick(this, [this](SceneObject&) { OutNow(); });
    BtnReward->OnClick(this, [this](SceneObject&) {
        EventRoutes::Open(EventRoutes::kMastersReward);
        OutNow();
    });
    // Hiding the fish list has to lay the table out again just as showing it does, including when
    // the list hides itself.
    if (FishList && TableRanking) FishList->onHide = [this] { Reposition(); };
    m_rankingSlotList.SetTemplate(OriginRankingSlot, TableRanking);
    // Every ranking answer redraws the rows, shown or not; before the popup first opens, its opening draws them.
    MastersManager::Instance().RankingArrived.Add(this, &PanelPopupMastersRanking::RefreshRanking);
}

void PanelPopupMastersRanking::OnEnable() {
    if (FishList) FishList->Hide();
}

void PanelPopupMastersRanking::OnIn(bool) {
    // On every opening, so that it reads in a language chosen since.
    if (m_RankToolTip) m_RankToolTip->SetText(EventTexts::RankingRefreshText("Masters_Info_desc"));
    // The template is only there to be copied and must not appear as a row.
    OriginRankingSlot->SetActive(false);
    if (TopRankingSlot) TopRankingSlot->SetActive(false);

    MastersManager& masters = MastersManager::Instance();
    bool asked = false;
    // Beginners have a cool-down of their own. While it runs, no request goes out, asked stays
    // false and the held records are drawn below.
    if (masters.IsBeginner() ? masters.IsUpdateOpenPopupBeginnerRankTime() : masters.IsUpdateOpenPopupRankTime()) {
        masters.IsBeginner() ? masters.InitOpenPopupBeginnerRankTime() : masters.InitOpenPopupRankTime();
        masters.SendSearchMastersRankingReq(false);
        // The manager asks only while the player takes part; otherwise no answer comes to draw the rows.
        asked = masters.IsRunning() && !masters.IsNewSeason();
    }
    const auto mine = masters.myRecordInfo();
    const bool ranked = mine && mine->Rank >= 1;
    LabelMyRank->SetText(EventTexts::RankText(ranked ? mine->Rank : 0));
    // Set before any row is drawn, because FillRows only ever lowers it from here; -1 lets the
    // first record set it.
    m_lastRank = ranked ? mine->Rank : -1;
    // Rows drawn while the popup was hidden are laid out again now.
    if (!asked) RefreshRanking();
    // Drawing the rows may just have started a rewind, so that one is stopped and only one runs at
    // a time.
    m_rewind.Stop();
    m_rewind = StartRoutine(PooledList<UIMastersRankingSlot>::SettleAndRewind(TableRanking, ScrollViewRanking));
}

void PanelPopupMastersRanking::RefreshRanking() {
    // An answer can arrive while the previous list is still being filled; the old routine must end
    // before this one starts.
    m_fill.Stop();
    const size_t total = MastersManager::Instance().RecordInfos().size();
    // Only new rows are worth spreading out. A hidden popup, or one with enough rows already, is
    // filled at once.
    if (!ActiveInHierarchy() || total <= m_rankingSlotList.Cells().size()) return FillRows(total);
    m_fill = StartRoutine(FillInTurns());
}

Routine PanelPopupMastersRanking::FillInTurns() {
    // Rows are made a few at a time, so that a long ranking does not hold one frame up; those made stay.
    for (;;) {
        // Read again on each turn, since the records may change between frames. With 8 records and
        // no rows yet, the turns fill 3, 6 and then 8, and the loop ends without waiting for
        // another frame.
        const size_t total = MastersManager::Instance().RecordInfos().size();
        const size_t count = std::min(total, m_rankingSlotList.Cells().size() + kRowsPerFrame);
        FillRows(count);
        if (count >= total) break;
        co_await NextFrame{};
    }
}

void PanelPopupMastersRanking::FillRows(size_t count) {
    const MastersManager& masters = MastersManager::Instance();
    const auto& records = masters.RecordInfos();
    count = std::min(count, records.size());
    const int64_t me = AccountManager::Instance().PID();
    // Rows are reused, so the old pointer could now belong to another player. During a gradual
    // fill it stays null until the turn that reaches the player's record: at index 7 that is the
    // third.
    m_mySlot = nullptr;
    // Rows beyond the new list forget the fish of the old one.
    for (size_t i = count; i < m_rankingSlotList.Cells().size(); ++i) m_rankingSlotList.Cells()[i]->Clear();
    const auto open = [this](UIMastersRankingSlot& row, SceneObject& parent, int rank,
                             const UIMastersRankingSlot::FishList& fish) { OnOpenFishList(row, parent, rank, fish); };
    m_rankingSlotList.Fill(count, "{0:02}_Rank", 0, [&](UIMastersRankingSlot& row, size_t i) {
        const CMastersRankingRecordInfo* record = records[i].get();
        // A gap in the records still uses up a row, so it is blanked rather than left with its
        // former player.
        if (!record) {
            row.Clear();
            row.SetInfo(false, 0, nullptr, 0, {}, nullptr);
            return;
        }
        // Keeps the smallest rank number seen, not the largest: starting from the player's own 12,
        // a list from 1 to 50 brings it to 1.
        m_lastRank = m_lastRank < 0 ? record->Rank : std::min(m_lastRank, record->Rank);
        const bool isMe = record->PID == me;
        row.SetInfo(isMe, record->Rank, record->ProfileInfo.get(), record->Point, record->FishInfos, open);
        if (!isMe) return;
        m_mySlot = m_rankingSlotList.At(static_cast<int>(i));
        m_myRank = record->Rank;
        // The list's rank replaces the one written on opening, so the label agrees with the
        // highlighted row.
        LabelMyRank->SetText(EventTexts::RankText(record->Rank));
        if (TopRankingSlot) {
            TopRankingSlot->SetInfo(true, record->Rank, record->ProfileInfo.get(), record->Point, record->FishInfos,
                                    open);
        }
    });
    OriginRankingSlot->SetActive(false);
    // Drawn while hidden, the rows are laid out when the popup next comes in.
    m_rewind.Stop();
    if (ActiveInHierarchy()) {
        m_rewind = StartRoutine(PooledList<UIMastersRankingSlot>::SettleAndRewind(TableRanking, ScrollViewRanking));
    }
    if (!BottomRankingSlot) return;
    // Taken from the player's own entry rather than the list, so the bottom slot also serves a
    // player whose rank is not listed. Unlike the rows, it gets no handler for opening the fish.
    const auto mine = masters.myRecordInfo();
    BottomRankingSlot->SetActive(mine != nullptr);
    if (mine)
        BottomRankingSlot->SetInfo(true, mine->Rank, mine->ProfileInfo.get(), mine->Point, mine->FishInfos, nullptr);
}

void PanelPopupMastersRanking::OnUpdate() {
    // No pinned copy is needed while the player's row is missing, nothing can scroll, or the
    // player holds the best rank and has nobody above.
    if (!m_mySlot || !TopRankingSlot || !ScrollViewRanking->CanMove(1) || m_myRank == m_lastRank) return;
    const Ref<Widget> row = m_mySlot->GetComponent<Widget>();
    const Ref<Widget> view = ScrollViewRanking;
    if (!row || !view) return;
    // Screen y grows upwards here, so a larger top edge means that the row has begun to leave
    // through the top of the view. A row below the view does not bring up the top slot.
    const bool above = row->ScreenRect().max.y > view->ScreenRect().max.y;
    if (TopRankingSlot->ActiveSelf() != above) TopRankingSlot->SetActive(above);
}

void PanelPopupMastersRanking::OnOpenFishList(UIMastersRankingSlot&, SceneObject& fishParent, int rank,
                                              const UIMastersRankingSlot::FishList& fishList) {
    if (!FishList) return;
    // A second click on the same rank closes the list; a click on another moves it there without
    // hiding it first.
    if (FishList->IsShow() && FishList->Rank() == rank) {
        FishList->Hide();
        return;
    }
    FishList->Object().SetParent(fishParent);
    FishList->Object().SetLocalPosition({});
    FishList->Show(rank, fishList);
    // The table must be laid out after the list has its new parent and content, or the rows would
    // keep their old places.
    Reposition();
}

void PanelPopupMastersRanking::Reposition() {
    if (TableRanking) TableRanking->Reposition();
}
