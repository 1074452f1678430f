#pragma once

#include "core/popups/UIPopupPanel.h"
#include "tackle/EquipManager.h"
#include "tackle/screens/rods/UIEquipMaterialProperty.h"

class Label;
class RodAddOnRows;
class RodStatPanel;
class Sprite;
class TextureWidget;
struct CRefEquip;
struct LoadedAsset;

/// The rod level-up: the rod that the rod popup selected, with what its next level adds, and the player's other rods
/// of its map and level, of which the player picks as many as the level asks, by hand or by recommendation. The server
/// spends them; on success the result popup follows and this one closes.
class PanelPopupEquipLevelUp final : public UIPopupPanel {
public:
    void Bind(Binder& bind) override;

    /// Lower grades first, then the lesser coin, speed and damage add-ons, so that the cheapest rods come first.
    static bool MaterialOrder(const CPlayerEquipInfo& a, const CPlayerEquipInfo& b);
    /// The material order without its grade.
    static bool RecommendOrder(const CPlayerEquipInfo& a, const CPlayerEquipInfo& b);

    const std::vector<int64_t>& Picked() const { return m_UpgradeSelectItem; }
    int Needed() const { return m_CardAmoutCount; }
    const PooledList<UIEquipMaterialProperty>& Materials() const { return m_EquipList; }

protected:
    void OnWake() override;
    void OnIn(bool isFirstCall) override;
    void OnOut() override;
    void OnBackButton() override;

private:
    /// Draws the rod, its description and the rods it may spend, keeping the picks.
    void Fill();
    std::vector<EquipManager::Rod> Candidates(const CPlayerEquipInfo& rod, const CRefEquip& row) const;
    void SetEquipList(const CPlayerEquipInfo& rod, const CRefEquip& row);
    void SetAddOnList(const CPlayerEquipInfo& rod);
    void SetUpgradeBtn();
    void OnClickFunction(SceneObject& go);
    void OnClickEquip(const EquipManager::Rod& rod, int index);
    void OnRecommend();
    void OnClickUpgrade();
    void OnUpgrade();
    void OnEquipLevelUp();
    void OnLoadAssetBundle(const LoadedAsset& loaded);

    std::vector<int64_t> m_UpgradeSelectItem;
    int m_CardAmoutCount = 0;
    PooledList<UIEquipMaterialProperty> m_EquipList;
    RoutineHandle m_rewind;

    // Placed in the layout
    Ref<TextureWidget> m_IconTexture;
    Ref<RodStatPanel> m_Stats;
    Ref<RodAddOnRows> m_AddOns;
    Ref<SceneObject> m_CloseBtn, m_RecommendBtn, m_UpgradeBtn;
    Ref<Sprite> m_UpgradeBtnBack;
    Ref<Label> m_LevelUPAmount, m_EquipUpgradeInfo;
    Ref<ScrollView> m_EquipScroll;
    Ref<Grid> m_EquipTable;
    Ref<UIEquipMaterialProperty> m_EquipContents;
};
