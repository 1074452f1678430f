/*
 * Draws one ranking row and passes a tap on its fish button to the handler that came with the
 * row's data. SetInfo replaces everything the row shows, keeps the rank and fish for the tap, and
 * asks the platform for the player's picture. That picture may come after the row has been given
 * to another player, so the request carries the m_shown value of its time.
 */
#include "events/screens/masters/UIMastersRankingSlot.h"

#include <fmt/format.h>

#include "engine/scene/Binder.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/Sprite.h"
#include "engine/ui/widgets/TextureWidget.h"
#include "messages/RankingMessages.h"
#include "protocol/platform/PlatformManager.h"
#include "views/events/EventTexts.h"

namespace {

/// Ranks below this have a medal of their own.
constexpr int kMedals = 4;
/// A row without points keeps its fish button, all but invisible.
constexpr float kNoPointsAlpha = 0.01F;

}  // namespace

void UIMastersRankingSlot::Bind(Binder& bind) {
    bind(FIELD(LabelRank), FIELD(SpriteRank), FIELD(GoRank), FIELD(LabelLevel), FIELD(TextureImage), FIELD(LabelName),
         FIELD(GoTeam), FIELD(LabelTeam), FIELD(LabelPoint), FIELD(FishParent), FIELD(BtnFishList), FIELD(GoMe),
         FIELD(GoNotMe), FIELD(SpriteBtnFishList));
}

void UIMastersRankingSlot::OnWake() {
    BtnFishList->OnClick(this, [this](SceneObject&) { OnClickFishList(); });
}

void UIMastersRankingSlot::SetInfo(bool isMe, int rank, const CRankingProfileInfo* profileInfo, int point,
                                   const FishList& fishList, OpenFishList handler) {
    onEventOpenFishList = std::move(handler);
    GoMe->SetActive(isMe);
    GoNotMe->SetActive(!isMe);
    GoTeam->SetActive(false);
    GoRank->SetActive(rank < kMedals);
    LabelRank->SetText(EventTexts::RankText(rank));
    SpriteRank->SetSpriteName(EventTexts::RankSprite(rank));
    // Raised even without a profile, so that a picture asked for by the previous one cannot land
    // on this row.
    ++m_shown;
    if (profileInfo) {
        LabelLevel->SetText(fmt::format("{:02}", profileInfo->Level));
        LabelTeam->SetText("");
        PlatformManager& platform = PlatformManager::Instance();
        // Covers the former player's picture while the new one loads, and stays if none comes.
        TextureImage->SetTexture(platform.GetDefaultImage());
        // The callback needs the number as it is now; the member moves on with the next SetInfo.
        const int shown = m_shown;
        const PlatformManager::PictureDone done{
            this, [this, shown](bool, std::shared_ptr<Texture> texture, const std::string&) {
                if (shown == m_shown) GetProfileImage(std::move(texture));
            }};
        // The player's own name and picture come from the platform, while the level still comes
        // from the ranking profile.
        if (isMe) {
            LabelName->SetText(platform.ProfileName());
            platform.GetMyProfileImage(done);
        } else {
            LabelName->SetText(profileInfo->Name);
            platform.GetUserProfileImage(profileInfo->PlatformID, done);
        }
    }
    LabelPoint->SetText(std::to_string(point));
    m_rank = rank;
    m_fishList = fishList;
    // Only the look changes here: the button stays active and its tap still reaches the handler.
    SpriteBtnFishList->SetAlpha(point != 0 ? 1.0F : kNoPointsAlpha);
}

void UIMastersRankingSlot::Clear() {
    m_rank = 0;
    m_fishList.clear();
    // With no handler, OnClickFishList does nothing.
    onEventOpenFishList = nullptr;
}

void UIMastersRankingSlot::OnClickFishList() {
    // The pinned rows show the player alone, with no list to open.
    if (onEventOpenFishList) onEventOpenFishList(*this, *FishParent, m_rank, m_fishList);
}

void UIMastersRankingSlot::GetProfileImage(std::shared_ptr<Texture> texture) {
    // A null texture leaves the default image set by SetInfo.
    if (texture) TextureImage->SetTexture(std::move(texture));
}
