#pragma once

#include <array>
#include <utility>

#include "core/SceneComponent.h"
#include "views/PooledList.h"

class Label;
class ScrollView;
class UIPackInfoProperty;
struct CRefPack;
struct CRefTutorialPack;

/// What a pack holds as the design tables describe it: fish cards by grade, rods by level, boosters, coins and gold
/// bars. Its rows are made once and reused. Every view of a pack's contents is one of these, so that one pack reads
/// the same wherever it is shown.
class UIPackInfo final : public SceneComponent {
public:
    /// How a grade's line reads: the least the pack gives, or the range from the least to the most.
    enum class FishLines { Least, Range };

    void Bind(Binder& bind) override;

    /// Fills the list; with `bOnReset` and the list on screen, scrolls back to its top. A null pack changes nothing.
    void OnPackInfo(const CRefPack* pCPackInfo, bool bOnReset, FishLines lines = FishLines::Range);
    /// The same for a tutorial pack, whose fish are the cards of its guaranteed group.
    void OnTutorialPackInfo(const CRefTutorialPack* pack, bool bOnReset);
    /// Scrolls back to the top, when on screen.
    void OnResetSlot();

    const Refs<UIPackInfoProperty>& EquipRows() const { return m_EquipList.Cells(); }
    const Refs<UIPackInfoProperty>& BoosterRows() const { return m_BoosterList.Cells(); }

private:
    void OnWake() override;
    void SetTemplates();
    /// The least and the most cards of each grade, from uncommon to legendary.
    struct FishGrades {
        int total = 0;
        std::array<std::pair<int, int>, 4> grades{};
    };
    void SetFish(const FishGrades& fish, FishLines lines);
    void SetEquip(int groupID);
    void SetBooster(int groupID);
    void SetMoney(int coinGroupID, int goldGroupID);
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
