#pragma once

#include "core/SceneComponent.h"
#include "views/PooledList.h"

class Label;
class ScrollView;
class UIPackInfoProperty;
struct CRefPack;

/// What a pack holds as the design tables describe it: fish cards by grade, rods by level, boosters, coins and gold
/// bars. Its rows are made once and reused.
class UIPackInfo final : public SceneComponent {
public:
    void Bind(Binder& bind) override;

    /// Fills the list; with `bOnReset` and the list on screen, scrolls back to its top. A null pack changes nothing.
    void OnPackInfo(const CRefPack* pCPackInfo, bool bOnReset);
    /// Scrolls back to the top, when on screen.
    void OnResetSlot();

    const Refs<UIPackInfoProperty>& EquipRows() const { return m_EquipList.Cells(); }
    const Refs<UIPackInfoProperty>& BoosterRows() const { return m_BoosterList.Cells(); }

private:
    void OnWake() override;
    void SetFish(const CRefPack& pack);
    void SetEquip(const CRefPack& pack);
    void SetBooster(const CRefPack& pack);
    void SetMoney(const CRefPack& pack);
    Routine ResetScroll();

    Ref<ScrollView> m_ScrollView;
    Ref<SceneObject> m_FishGroup;
    Ref<Label> m_FishTotalCount;
    Ref<SceneObject> m_FishGuaranteed;
    Ref<SceneObject> m_FishLegenderyContents, m_FishEpicContents, m_FishRareContents, m_FishUncommonContents;
    Ref<Label> m_FishLegenderyCount, m_FishEpicCount, m_FishRereCount, m_FishUncommonCount;
    Ref<SceneObject> m_EquipGroup;
    Ref<Grid> m_EquipTable;
    Ref<SceneObject> m_EquipGuaranteed;
    Ref<UIPackInfoProperty> m_EquipContents;
    Ref<Label> m_EquipTotalCount;
    Ref<SceneObject> m_BoosterGroup;
    Ref<Grid> m_BossterGrid;
    Ref<UIPackInfoProperty> m_BossterContents;
    Ref<SceneObject> m_MoneyGroup;
    Ref<SceneObject> m_CoinContents, m_GoldBarContents;
    Ref<Label> m_CoinCount, m_GoldBarCount;

    PooledList<UIPackInfoProperty> m_EquipList;
    PooledList<UIPackInfoProperty> m_BoosterList;
};
