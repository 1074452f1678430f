#pragma once

#include "base/Callback.h"
#include "engine/scene/Component.h"

class UILureInfoSlot;
class Widget;

/// One candidate of the lure pick: the lure's card with its badges on the place's colours. A tap anywhere on it,
/// badges included, chooses it.
class UISelectLureSlot final : public Component {
public:
    using Selected = Callback<int, int>;

    void Bind(Binder& bind) override;

    void SetInfo(int SlotIndex, int FishID, Selected pCallback);
    void OnOffSelectSlot(bool on);

    int FishID() const { return m_FishID; }
    bool IsSelected() const;

private:
    void OnWake() override;
    void OnClickSlot(SceneObject&);

    Ref<Widget> m_BattleBack1, m_BattleBack2;
    Ref<UILureInfoSlot> m_UILureInfoSlot;
    Ref<SceneObject> BtnSelectLureSlot, BtnEquipSlot, BtnLicenseSlot;
    Refs<SceneObject> BtnEventSlot;
    Ref<SceneObject> spBack;
    Selected m_CallbackSelectedLure;
    int m_FishID = 0;
    int m_nSlotIndex = 0;
};
