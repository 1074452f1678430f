#pragma once

#include "engine/scene/Component.h"

class Label;
class Sprite;
class TextureWidget;
struct LoadedAsset;

/// The top bar's badge of the rod linked to the lure in use: its picture and its level on the grade's backing.
class UITopRodBadge final : public Component {
public:
    void Bind(Binder& bind) override;

    /// Follows the rod's level-ups, and the screens that ask for the rod again, while the bar is open.
    void OnIn();
    void OnOut();
    /// The rod from the player's gear; nothing without one.
    void SetEquipInfo();

private:
    void OnLoadRodIcon(const LoadedAsset& loaded);

    Ref<TextureWidget> m_EquipTexture;
    /// Stands in for the rod's picture until it has come.
    Ref<SceneObject> m_EquipPlaceholder;
    Ref<Label> m_EquipLevel;
    Ref<Sprite> m_EquipLevelBack;
};
