#pragma once

#include "core/SceneComponent.h"
#include "messages/Enums.h"

class Label;
class TextureWidget;

/// One reward of a level-up: the picture of coins, gold bars or a booster, and how many.
class UIUserLevelReward final : public SceneComponent {
public:
    void Bind(Binder& bind) override;
    void SetInfo(EItemType eItemType, int ItemID, int ItemCount);

private:
    Ref<Label> lbItemCount;
    Ref<TextureWidget> txtGoods, txtBooster;
};

/// A row of two level-up rewards, the right one only when there is a second.
class UIUserLevelRewardSlot final : public SceneComponent {
public:
    void Bind(Binder& bind) override;
    void SetInfo(bool bLeft, EItemType eItemType, int ItemID, int ItemCount);

private:
    Ref<SceneObject> goLeftGroup, goRightGroup;
    Ref<UIUserLevelReward> m_LeftUIUserLevelReward, m_RightUIUserLevelReward;
};
