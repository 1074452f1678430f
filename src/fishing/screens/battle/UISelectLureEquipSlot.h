#pragma once

#include <memory>

#include "views/lures/UISelectLureBaseSlot.h"

class Label;
class Sprite;

/// The rod badge of a battle lure card: the rod linked to the fish on the battle's map, its level and grade, and
/// whether it carries an add-on for the fish. Held, it shows the rod tooltip.
class UISelectLureEquipSlot final : public UISelectLureBaseSlot {
public:
    void Bind(Binder& bind) override;

    /// Without a rod only the add-on mark hides; the rest keeps what it showed.
    void SetEquipInfo(const CPlayerEquipInfo* rod) override;

private:
    void InitSlot() override;
    void SetPopupEquipInfo() override;

    Ref<Label> lbEquipLevel;
    Ref<SceneObject> goAddon;
    Ref<Sprite> spGrade;
    std::shared_ptr<CPlayerEquipInfo> m_CPlayerEquipInfo;
};
