#pragma once

#include "core/SceneComponent.h"
#include "tackle/EquipManager.h"

class Label;
class Sprite;
class TextureWidget;
struct LoadedAsset;

/// One rod of the rod popup's list: its icon and level on its grade's back, the yellow line of the rod that the lure
/// in use carries, and the marks of a rod that some lure carries, in the plain and the highlighted look.
class UIEquipListProperty : public SceneComponent {
public:
    using ClickAction = Callback<const EquipManager::Rod&, int>;

    void Bind(Binder& bind) override;

    /// Shows the rod, not highlighted; a tap then reports it with `index`. A null rod changes nothing.
    void SetEquip(const EquipManager::Rod& rod, int index, ClickAction action);
    void SetEquipActive(bool active);
    /// The rod last shown, kept while the cell is hidden.
    const EquipManager::Rod& Equip() const { return m_Equipinfo; }
    int Index() const { return m_Myindex; }

protected:
    void OnWake() override;

private:
    void OnClickFunction(SceneObject& go);
    void OnLoadAssetBundle(const LoadedAsset& loaded);
    bool IsMyRod() const;

    EquipManager::Rod m_Equipinfo;
    int m_Myindex = -1;
    ClickAction m_ClickAction;

    Ref<TextureWidget> m_IconTexture;
    Ref<Label> m_LabelLv;
    Ref<Sprite> m_LevelBack;
    Ref<SceneObject> m_SelectObj, m_NoneObj, m_CheckLineYellow, m_CheckLineBlack, m_EquipUseObj, m_EquipSelectUseObj;
};
