#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "messages/Record.h"

class Label;
class Sprite;
struct CBattleLureInfo;
struct CBattlePointInfo;

/// One player's column of the score board: a row a battle fish with its best point and win flag, and the total.
/// Every number comes from the battle's point tables; the column only compares and colours them.
class UIBattleFishSlot final : public Component {
public:
    struct BattleFishSlot {
        Ref<Label> lbName;
        Ref<Label> lbPoint;
        Ref<SceneObject> goWinFlag;
        int32_t FishID = 0;
        int32_t Point = 0;
    };
    static constexpr int kRows = 2;

    void Bind(Binder& bind) override;

    void SetInfo(bool bMine, const RecordList<CBattlePointInfo>& points, const RecordList<CBattleLureInfo>& lures = {});
    void UpdatePoint(int FishID, int Point);
    void UpdateWinState(int FishID);

    const std::vector<BattleFishSlot>& Rows() const { return m_BattleFishSlot; }

private:
    void OnWake() override;
    void SetPoint(BattleFishSlot& row, int point, int fish);
    void SetFishPointWin(const BattleFishSlot& row, int mine, int other);
    void UpdateTotalPoint();
    void ColorTotal();

    /// The rows' widgets, one of each a row in the layout's order.
    Refs<Label> lbName, lbPoint;
    Refs<SceneObject> goRowWinFlag;
    std::vector<BattleFishSlot> m_BattleFishSlot;
    Ref<SceneObject> goWinFlag;
    Ref<Sprite> spWinColor;
    Ref<Label> lbTotalPoint;
    bool m_bMine = false;
};
