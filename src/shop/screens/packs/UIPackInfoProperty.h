#pragma once

#include "core/SceneComponent.h"
#include "messages/Enums.h"

class Label;
class Sprite;
class TextureWidget;

/// One row of a pack's contents list: a rod level or a booster, with how many of it the pack holds.
class UIPackInfoProperty final : public SceneComponent {
public:
    void Bind(Binder& bind) override;

    void OnInitEquipItem(int level, int count, bool islastObj);
    void OnInitBoosterItem(int itemID, int count, bool islastObj);

    EItemType ItemType() const { return m_ItemType; }

private:
    Ref<Sprite> m_ItemIcon;
    Ref<TextureWidget> m_ItemIconTexture;
    Ref<Label> m_ItemName;
    Ref<Label> m_ItemCount;
    Ref<SceneObject> m_LineObj;
    EItemType m_ItemType = EItemType::NONE;
};
