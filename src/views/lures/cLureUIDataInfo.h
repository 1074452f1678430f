#pragma once

#include <string>

#include "engine/scene/Ref.h"

class Binder;
class Label;
class ProgressBar;
class SceneObject;
class Sprite;
class TextureWidget;
struct LoadedAsset;

/// One lure card inside a bigger screen: the fish's name, map, grade and picture, and for a lure the player owns its
/// level and the cards towards the next one. Not a component: its owner lists it in its own `Bind`, and the layout
/// sets its widgets with `<Set field="...">`.
struct cLureUIDataInfo {
    void Bind(Binder& bind);

    /// Fills the card for the lure of that fish; nothing for an id of 0 or less or an unknown fish. For a lure the
    /// player does not own only name, map, grade and picture change, and the owner then calls `SetActive(false)`.
    void SetLureInfo(int lureID);
    /// The owned look when true, the locked look when false.
    void SetActive(bool isOwned);

    Ref<SceneObject> goFishSizeGradation;
    Ref<SceneObject> m_GroupActiveObj;
    Ref<TextureWidget> m_LureTexture;
    Ref<Label> m_LureName;
    Ref<Label> m_LureZoneInfo;
    Ref<Label> m_CardLevel;
    Ref<Label> m_GradeName;
    Ref<Sprite> m_GradeBack;
    Ref<Label> m_CardCount;
    Ref<Sprite> m_CardCountGauge;
    Ref<ProgressBar> m_CardCountGaugeBar;
    Ref<SceneObject> m_LockGroup;
    Ref<SceneObject> m_LevelUpIcon;

private:
    void OnLoadAssetBundle(const LoadedAsset& loaded);
    /// The cards held against the amount that the row asks.
    void ShowCards(int count, int amount, const std::string& shortSprite, bool marksReady);
};
