#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "messages/Fwd.h"

class Label;
class Sprite;
class Texture;
class TextureWidget;
struct CMastersRankingFishInfo;
struct CRankingProfileInfo;

/// One row of the masters ranking: medal and rank, the player's level, picture and name, the points, and a button that
/// opens the fish that the player caught below the row.
class UIMastersRankingSlot final : public Component {
public:
    using FishList = RecordList<CMastersRankingFishInfo>;
    /// Told the row, where its fish list opens, its rank and its fish.
    using OpenFishList = std::function<void(UIMastersRankingSlot&, SceneObject&, int, const FishList&)>;

    void Bind(Binder& bind) override;

    void SetInfo(bool isMe, int rank, const CRankingProfileInfo* profileInfo, int point, const FishList& fishList,
                 OpenFishList onEventOpenFishList);
    /// Forgets the row's fish and its handler.
    void Clear();

    int Rank() const { return m_rank; }
    const FishList& Fish() const { return m_fishList; }

protected:
    void OnWake() override;

private:
    void OnClickFishList();
    void GetProfileImage(std::shared_ptr<Texture> texture);

    Ref<Label> LabelRank;
    Ref<Sprite> SpriteRank;
    Ref<SceneObject> GoRank;
    Ref<Label> LabelLevel;
    Ref<TextureWidget> TextureImage;
    Ref<Label> LabelName;
    Ref<SceneObject> GoTeam;
    Ref<Label> LabelTeam;
    Ref<Label> LabelPoint;
    Ref<SceneObject> FishParent;
    Ref<SceneObject> BtnFishList;
    Ref<SceneObject> GoMe;
    Ref<SceneObject> GoNotMe;
    Ref<Sprite> SpriteBtnFishList;

    int m_rank = 0;
    FishList m_fishList;
    OpenFishList onEventOpenFishList;
    /// Counts the profiles shown, so that a picture that comes late for an earlier one is dropped.
    int m_shown = 0;
};
