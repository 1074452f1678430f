#pragma once

#include <memory>
#include <string>

#include "core/SceneComponent.h"

class Label;
class PanelPopupLure;
class ProgressBar;
class Texture;
class TextureWidget;
class UILureDetail;
class UILureFishProperty;

/// What the lure collection shows of a level-up over its list: a backing that holds the list still, and the player's
/// level with the experience that the level-up earned. It also plays the sequence's clips on the lure's card;
/// `PanelPopupLure` runs the sequence.
class UILureLevelUp : public SceneComponent {
public:
    void Bind(Binder& bind) override;

    /// The detail area whose card the sequence plays on.
    void Attach(UILureDetail& detail);
    /// Without the card's animation there is no sequence to play.
    bool CanPlay() const;
    void ShowBacking(bool shown);
    void HidePlayer();
    /// Asks the platform for the player's picture, which the level display shows once it arrives.
    void AskProfilePicture();

    /// The sequence over the popup's shown lure, once the server has accepted its level-up: the new level's stats and
    /// cards, also on the lure's `card` in the list, then the player's level and experience. It reads the popup's
    /// shown fish and the player's level and experience as they stand at each step, and ends at the result button.
    Routine Play(const PanelPopupLure& popup, Ref<UILureFishProperty> card);
    /// Poses the card at the start of its start clip, as it stands outside a level-up.
    void PoseStartClip(bool isMapLure);

private:
    /// Shows the player's level and experience as the popup took them, and what the level-up has earned since.
    void ShowPlayer(int userLevel, int userExp);
    void ShowPlayerLevel(int level);
    void OnProfileImage(bool isLoaded, std::shared_ptr<Texture> picture, const std::string& address);
    const std::string& StartClip(bool isMapLure) const;
    void PlayClip(const std::string& clip);
    Routine WhilePlaying();
    /// Raises the player's bar from the experience the popup took to the account's, through any levels gained.
    Routine FillPlayerBar(int userLevel, int userExp);

    Ref<UILureDetail> m_Detail;
    std::string m_FishLevelUpStartAniClip, m_MapLevelUpStartAniClip, m_LevelUpAniClip, m_LevelUpEndAniClip,
        m_UserLevelUpAniClip;
    Ref<SceneObject> m_UpgradBack, m_LevelUpObj;
    Ref<TextureWidget> txtProfileImage;
    Ref<ProgressBar> m_UserPrograssBar;
    Ref<Label> m_LabelUserLevel, m_UserExpPoint;
};
