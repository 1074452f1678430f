#pragma once

#include "engine/scene/Component.h"

class Label;
class ParticleSystem;
class Sprite;
class TextureWidget;

/// The top bar's badge of the player: level, the experience towards the next one, and the profile picture.
class UITopLevelBadge final : public Component {
public:
    void Bind(Binder& bind) override;

    /// Shows the new picture after each account link, while the bar is open.
    void OnIn();
    void OnOut();
    /// Takes the level as seen, so that showing it plays no effect.
    void SetSeenLevel(int level) { m_accountLevel = level; }
    /// Level and experience; a level above the one last seen plays the level-up effect.
    void SetLevel(int level, int exp);
    /// Asks for the player's picture; a failed answer leaves the old one.
    void SetProfileImage();

private:
    Ref<TextureWidget> txtProfileImage;
    Ref<Label> m_LabelLv;
    Ref<Sprite> m_ExpGauge;
    Ref<ParticleSystem> m_EffectLevelUp;
    int m_accountLevel = 0;
};
