/*
 * Fills one player's column of the score board and marks who leads, fish by fish and in total.
 * SetInfo ties each row to a fish; UpdatePoint then handles a new score of this side, and
 * UpdateWinState a new score of the other side. Rival points and both totals are read from
 * BattleManager, so its tables must be up to date before these methods are called.
 */
#include "fishing/screens/battle/UIBattleFishSlot.h"

#include "core/localisation/Localization.h"
#include "engine/scene/Binder.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/Sprite.h"
#include "fishing/BattleManager.h"
#include "fishing/screens/battle/BattleLook.h"
#include "messages/BattleMessages.h"
#include "refdata/DataManager.h"

namespace {

BattleManager& Battle() { return BattleManager::Instance(); }

}  // namespace

void UIBattleFishSlot::Bind(Binder& bind) {
    bind(FIELD(lbName), FIELD(lbPoint), FIELD(goRowWinFlag), FIELD(goWinFlag), FIELD(spWinColor), FIELD(lbTotalPoint));
}

// Gathers the layout's parallel lists into rows, index by index. A list that is too short leaves
// that row's widget empty.
void UIBattleFishSlot::OnWake() {
    m_BattleFishSlot.resize(kRows);
    for (size_t i = 0; i < m_BattleFishSlot.size(); ++i) {
        if (i < lbName.size()) m_BattleFishSlot[i].lbName = lbName[i];
        if (i < lbPoint.size()) m_BattleFishSlot[i].lbPoint = lbPoint[i];
        if (i < goRowWinFlag.size()) m_BattleFishSlot[i].goWinFlag = goRowWinFlag[i];
    }
}

void UIBattleFishSlot::SetInfo(bool bMine, const RecordList<CBattlePointInfo>& points,
                               const RecordList<CBattleLureInfo>&) {
    // SetInfo may come before the component wakes, so the rows are built here if needed. A later
    // OnWake assigns the same widgets again and keeps each row's fish and points.
    if (m_BattleFishSlot.empty()) OnWake();
    m_bMine = bMine;
    // Drops the colour left by an earlier battle before the new standing is marked.
    lbTotalPoint->SetColor(Color{});
    const size_t rows = std::min(points.size(), m_BattleFishSlot.size());
    for (size_t i = 0; i < rows; ++i) {
        // A missing record leaves its row unchanged, and the next record still goes to its own
        // row.
        if (!points[i]) continue;
        BattleFishSlot& row = m_BattleFishSlot[i];
        row.lbPoint->SetColor(Color{});
        row.FishID = points[i]->FishID;
        if (const CRefFish* fish = DataManager::Instance().GetFishInfo(row.FishID))
            row.lbName->SetText(Localize(fish->Name));
        SetPoint(row, points[i]->Point, row.FishID);
    }
    UpdateTotalPoint();
}

void UIBattleFishSlot::SetPoint(BattleFishSlot& row, int point, int fish) {
    row.Point = point;
    row.lbPoint->SetText(std::to_string(point));
    // The rival's points for the same fish come from the opposite side's table, hence the negated
    // flag.
    SetFishPointWin(row, point, Battle().GetFishPoint(!m_bMine, fish));
}

void UIBattleFishSlot::SetFishPointWin(const BattleFishSlot& row, int mine, int other) {
    BattleLook::Mark(row.lbPoint.Get(), row.goWinFlag.Get(), BattleLook::Compare(mine, other));
}

void UIBattleFishSlot::UpdateTotalPoint() {
    // The total is BattleManager's own figure, not a sum of the rows shown.
    lbTotalPoint->SetText(std::to_string(Battle().GetTotalFishPoint(m_bMine)));
    ColorTotal();
}

void UIBattleFishSlot::ColorTotal() {
    const auto standing =
        BattleLook::Compare(Battle().GetTotalFishPoint(m_bMine), Battle().GetTotalFishPoint(!m_bMine));
    BattleLook::Mark(lbTotalPoint.Get(), goWinFlag.Get(), standing);
    // The sprite takes the same standing as the label, but has no flag of its own to switch.
    BattleLook::Mark(spWinColor.Get(), nullptr, standing);
}

void UIBattleFishSlot::UpdatePoint(int FishID, int Point) {
    for (BattleFishSlot& row : m_BattleFishSlot) {
        if (row.FishID == FishID) SetPoint(row, Point, FishID);
    }
    // Runs even when no row holds the fish, so the total still follows the battle.
    UpdateTotalPoint();
}

void UIBattleFishSlot::UpdateWinState(int FishID) {
    for (BattleFishSlot& row : m_BattleFishSlot) {
        if (row.FishID != FishID) continue;
        // This side's points are unchanged, only their standing is not: with 40 here, a rival
        // going from 30 to 50 turns a lead into a deficit.
        SetFishPointWin(row, row.Point, Battle().GetFishPoint(!m_bMine, FishID));
        break;
    }
    // The own total has not moved, so its text stays and only the colours are worked out again.
    ColorTotal();
}
