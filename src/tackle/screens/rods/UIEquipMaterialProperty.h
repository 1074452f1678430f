/*
 * Keeps the rod, its index, the tap callback and the pooled add-on lines of one pickable cell.
 * SetEquip replaces the content and clears the pick, while SetEquipActive changes the pick and
 * IsPicked reads it back.
 */
#pragma once

#include "core/SceneComponent.h"
#include "tackle/EquipManager.h"
#include "tackle/screens/rods/UIEquipLevelUpAddOnProperty.h"
#include "views/PooledList.h"

class Label;
class Sprite;
class TextureWidget;
struct LoadedAsset;

/// One rod that a level-up may spend: its icon, level and add-ons, the picked look, and the mark of a rod that some
/// lure carries.
class UIEquipMaterialProperty : public SceneComponent {
public:
    using ClickAction = Callback<const EquipManager::Rod&, int>;

    void Bind(Binder& bind) override;

    void SetEquip(const EquipManager::Rod& rod, int index, ClickAction action);
    void SetEquipActive(bool isActive);
    const EquipManager::Rod& Equip() const { return m_Equipinfo; }
    // The pick has no flag of its own: it is the active state of m_SelectObj, so anything that
    // switches that object changes the answer.
    bool IsPicked() const { return m_SelectObj->ActiveSelf(); }

protected:
    void OnWake() override;

private:
    void SetAddOnList(const CPlayerEquipInfo& rod);
    void OnClickFunction(SceneObject& go);
    void OnLoadAssetBundle(const LoadedAsset& loaded);

    // Null until the first SetEquip with a rod; SetEquipActive and the tap handler do nothing
    // while it is.
    EquipManager::Rod m_Equipinfo;
    int m_Myindex = -1;
    ClickAction m_ClickAction;
    PooledList<UIEquipLevelUpAddOnProperty> m_EquipAddOnList;

    Ref<TextureWidget> m_IconTexture;
    Ref<Grid> m_AddOnTable;
    Ref<UIEquipLevelUpAddOnProperty> m_AddOnContents;
    Ref<Label> m_LabelLv, m_LabelName;
    Ref<Sprite> m_LevelBack;
    Ref<SceneObject> m_SelectObj, m_NoneObj, m_EquipUseObj, m_EquipSelectUseObj, m_BtnBack;
};
