#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

class UILureInfoSlot;
class Widget;
struct CBattleLureInfo;

/// One lure card of the battle screen's carousel: the lure with its badges on the place's colours, and the way to
/// level it up when the player has the cards for it.
class UIBattleMainFishInfo final : public Component {
public:
    void Bind(Binder& bind) override;

    /// Without a lure only the upgrade mark hides.
    void SetInfo(const CBattleLureInfo* lure, int nIndex);
    int GetFishID() const { return m_FishID; }
    int Index() const { return m_Index; }

private:
    void OnWake() override;
    void SetLure(int FishID, uint8_t Level, int Count, int64_t LinkedEquipID);
    void UpdateUpgradeMark();
    void OnClickUpgrade(SceneObject&);
    void OnLevelUpLure(int FishID);

    Ref<UILureInfoSlot> m_UILureInfoSlot;
    Ref<SceneObject> goUpgrade, BtnUpgrade;
    Ref<Widget> m_BattleBack1, m_BattleBack2;
    uint8_t m_FishLevel = 0;
    int32_t m_FishCount = 0;
    int64_t m_FishLinkedEquipID = 0;
    int32_t m_NeedUgradeCoin = 0;
    int32_t m_FishID = 0;
    int32_t m_Index = 0;
};
