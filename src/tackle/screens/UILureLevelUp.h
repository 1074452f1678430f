#pragma once

#include <memory>
#include <string>

#include "core/SceneComponent.h"

class Label;
class ProgressBar;
class Texture;
class TextureWidget;

/// What the lure collection shows of a level-up over its list: a backing that holds the list still, and the player's
/// level with the experience that the level-up earned. It also plays the sequence's clips on the lure's card;
/// `PanelPopupLure` runs the sequence.
class UILureLevelUp : public SceneComponent {
public:
    void Bind(Binder& bind) override;

    /// Without the card's animation there is no sequence to play.
    bool CanPlay() const { return static_cast<bool>(m_LevelUpAni); }
    void ShowBacking(bool shown);
    /// Shows the player's level and experience as the popup took them, and what the level-up has earned since.
    void ShowPlayer(int userLevel, int userExp);
    void HidePlayer();
    void ShowPlayerLevel(int level);
    void SetProfilePicture(std::shared_ptr<Texture> picture);

    void PlayStartClip(bool isMapLure);
    /// Poses the card at the start of its start clip, as it stands outside a level-up.
    void PoseStartClip(bool isMapLure);
    void PlayLevelUpClip();
    void PlayEndClip();
    Routine WhilePlaying();
    /// Raises the player's bar from the experience the popup took to the account's, through any levels gained.
    Routine FillPlayerBar(int userLevel, int userExp);

private:
    const std::string& StartClip(bool isMapLure) const;
    void Play(const std::string& clip);

    Ref<AnimationPlayer> m_LevelUpAni;
    std::string m_FishLevelUpStartAniClip, m_MapLevelUpStartAniClip, m_LevelUpAniClip, m_LevelUpEndAniClip,
        m_UserLevelUpAniClip;
    Ref<SceneObject> m_UpgradBack, m_LevelUpObj;
    Ref<TextureWidget> txtProfileImage;
    Ref<ProgressBar> m_UserPrograssBar;
    Ref<Label> m_LabelUserLevel, m_UserExpPoint;
};
