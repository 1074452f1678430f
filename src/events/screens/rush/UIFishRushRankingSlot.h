#pragma once

#include <memory>

#include "engine/scene/Component.h"

class Label;
class Sprite;
class Texture;
class TextureWidget;
struct CRankingProfileInfo;

/// One row of the rush ranking: the medal and rank, the player's level, picture and name, and the points.
class UIFishRushRankingSlot final : public Component {
public:
    void Bind(Binder& bind) override;

    void SetInfo(int rank, const CRankingProfileInfo* profileInfo, int point);
    void Clear() {}
    /// Shows a picture that has come; a missing one leaves the picture as it is.
    void GetProfileImage(bool bResult, std::shared_ptr<Texture> texture, const std::string& Path);

private:
    Ref<Label> LabelRank;
    Ref<Sprite> SpriteRank;
    Ref<Label> LabelLevel;
    Ref<TextureWidget> TextureImage;
    Ref<Label> LabelName;
    Ref<Label> LabelTeam;
    Ref<Label> LabelPoint;

    /// Counts the profiles shown, so that a picture that comes late for an earlier one is dropped.
    int m_shown = 0;
};
