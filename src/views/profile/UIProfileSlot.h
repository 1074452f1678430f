#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/SceneComponent.h"

class Label;
class Slider;
class Sprite;
class Texture;
class TextureWidget;
struct CBattleProfileInfo;

/// A player's card: picture, flag, name, trophies, level and experience. It shows the player's own values, or a battle
/// participant's record, a real player's or a computer opponent's.
class UIProfileSlot final : public SceneComponent {
public:
    void Bind(Binder& bind) override;

    /// The own player's card. Experience and level are read from the account.
    void SetInfo(int64_t pid, int32_t trophy, const std::string& platformID, const std::string& profileName,
                 const std::string& countryCode, int32_t level, bool inBattle);
    /// A battle participant's card; nothing without a record. The level label is left as it is.
    void SetInfo(const CBattleProfileInfo* info);

    /// A blank name shows the id; in a battle the own card says so instead.
    void SetProfileName(const std::string& name, int64_t pid, bool inBattle);
    /// Shows the default picture, then the player's or opponent's once it has come.
    void SetProfileImage(const std::string& path, bool isAI);
    void SetCountry(const std::string& countryCode);
    void SetTrophy(int32_t trophy);
    /// Only for the own player: the share of the way to the next level.
    void SetExp(int64_t pid);
    void SetLevel(int32_t level);
    /// The experience earned since the first level against what the next level needs.
    void SetExpValue();

    /// The base address of the computer opponents' pictures; a picture's name follows it.
    std::string strImageUrl = "https://127.0.0.1:7350/Profile/";

private:
    void ShowPicture(bool, std::shared_ptr<Texture> texture, const std::string&);

    Ref<TextureWidget> txtCountry;
    Ref<TextureWidget> txtProfileImage;
    Ref<Label> lbProfileName;
    Ref<Label> lbTrophy;
    Ref<Sprite> spExpGauge;
    Ref<Slider> spExpSlider;
    Ref<Label> lbLevel;
    Ref<Label> lbExp;
};
