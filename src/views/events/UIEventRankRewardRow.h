#pragma once

#include "engine/scene/Component.h"
#include "messages/Enums.h"

class Label;
class Sprite;
class UIEventRewardItemRow;

/// One band of an event's reward table: the ranks it spans and what they earn, marked when it holds the player's rank.
class UIEventRankRewardRow final : public Component {
public:
    void Bind(Binder& bind) override;

    /// Any reward row of the rush or the masters.
    template <class Row>
    void OnItemInit(const Row& row) {
        SetBand(row.RankStart, row.RankEnd, static_cast<EItemType>(row.ItemType), row.ItemKey, row.ItemAmount);
    }
    void SetBand(int rankStart, int rankEnd, EItemType type, int key, int amount);
    /// Marks the row as the player's, or not.
    void Choice(bool isMine = true);
    bool IsChosen() const;

private:
    Ref<Label> LabelRank;
    Ref<Sprite> SpriteRank;
    Ref<UIEventRewardItemRow> m_Items;
    Ref<SceneObject> GoChoice;
};
