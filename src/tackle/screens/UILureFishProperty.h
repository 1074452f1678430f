#pragma once

#include "core/SceneComponent.h"

class Label;
class ScaleObjectFromDistance;
class Sprite;
class TextureWidget;
struct LoadedAsset;
struct CRefFish;

/// One cell of the lure list: the fish's name and grade frame, a lock, level or ready mark, the in-use badge, and the
/// selected look while it is the centred cell.
class UILureFishProperty : public SceneComponent {
public:
    using ClickAction = Callback<SceneObject&, const CRefFish*>;

    void Bind(Binder& bind) override;

    /// -1 without a fish.
    int FishID() const;
    const CRefFish* Info() const { return m_info; }
    /// The tap area, which a tap reports with the cell's fish.
    Ref<SceneObject> BackBtn() const { return m_BackBtn; }

    void SetFishInfo(const CRefFish* info, ClickAction action);
    /// Fills the cell again from the player's records, for the same fish.
    void Refresh();
    void SetSelect(bool isActive);
    /// Fades the cell while another lure levels up; the next `SetFishInfo` brings it back.
    void OnLevelUpAni();
    void OnClickFunction(SceneObject& go);

protected:
    void OnWake() override;

private:
    void ShowMarks(int level, int cards);
    void LoadIcon(const CRefFish& fish);
    void OnLoadIcon(const LoadedAsset& loaded);

    const CRefFish* m_info = nullptr;
    ClickAction m_OnCliCkAction;
    bool m_IsUse = false;

    Ref<Label> m_FishName;
    Ref<Label> m_LabelLevel;
    Ref<Sprite> m_Grade;
    Ref<TextureWidget> m_FishIcon;
    Ref<SceneObject> m_IconGroup;
    Ref<SceneObject> m_LockIcon;
    Ref<SceneObject> m_UpgradeIcon;
    Ref<SceneObject> m_SelectObj;
    Ref<SceneObject> m_UseSelectObj;
    Ref<SceneObject> m_UseBadgeObj;
    /// Sizes and fades the cell by its distance from the list's centre, where the layout gives it.
    Ref<ScaleObjectFromDistance> m_ScaleObj;
    Ref<SceneObject> m_BackBtn;
};
