#pragma once

#include <cstdint>

#include "core/SceneComponent.h"

class Label;
class Sprite;
class TextureWidget;
struct LoadedAsset;
struct CRefFish;

/// One lure of the rod popup's lure tab: the fish's picture and name on backs of its grade, the highlight (its own look
/// for the lure in use), and the mark of a lure that carries the rod the popup has selected.
class UIEquipPopupLureProperty : public SceneComponent {
public:
    /// The cell's index and the rod that its lure carries.
    using ClickAction = Callback<int, int64_t>;

    void Bind(Binder& bind) override;

    /// Shows the lure of that fish, not highlighted nor marked. A null row changes nothing.
    void SetFishInfo(const CRefFish* info, int index, ClickAction action);
    void SetSelect(bool active);
    void SetEquipSee(bool shown) { m_EquipObj->SetActive(shown); }
    /// The rod that the player's lure of this fish carries, 0 for none.
    int64_t LinkEquipID() const { return m_LinkEquipID; }
    const CRefFish* Info() const { return m_info; }
    bool IsMarked() const { return m_EquipObj->ActiveSelf(); }

protected:
    void OnWake() override;

private:
    void OnClickFunction(SceneObject& go);
    /// Only the picture of the fish that the cell still shows is put on it.
    void OnLoadIcon(const LoadedAsset& loaded, int fishID);

    const CRefFish* m_info = nullptr;
    int m_MyIndex = -1;
    int64_t m_LinkEquipID = 0;
    ClickAction m_OnCliCkAction;

    Ref<Label> m_FishName;
    Ref<TextureWidget> m_FishIcon;
    Ref<Sprite> m_GradeBack, m_GradeGradationBack;
    Ref<SceneObject> m_SelectObj, m_SelectEquipObj, m_EquipObj;
};
