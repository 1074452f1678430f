/*
 * Writes one ranking entry into its widgets at once and asks the platform for the picture, which
 * comes later through a callback. Since a slot is filled again and again with different entries,
 * m_shown ties each request to the SetInfo call that made it.
 */
#include "events/screens/rush/UIFishRushRankingSlot.h"

#include <fmt/format.h>

#include "engine/scene/Binder.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/Sprite.h"
#include "engine/ui/widgets/TextureWidget.h"
#include "messages/RankingMessages.h"
#include "protocol/AccountManager.h"
#include "protocol/platform/PlatformManager.h"
#include "views/events/EventTexts.h"

void UIFishRushRankingSlot::Bind(Binder& bind) {
    bind(FIELD(LabelRank), FIELD(SpriteRank), FIELD(LabelLevel), FIELD(TextureImage), FIELD(LabelName),
         FIELD(LabelTeam), FIELD(LabelPoint));
}

void UIFishRushRankingSlot::SetInfo(int rank, const CRankingProfileInfo* profileInfo, int point) {
    LabelRank->SetText(EventTexts::RankText(rank));
    SpriteRank->SetSpriteName(EventTexts::RankSprite(rank));
    LabelPoint->SetText(std::to_string(point));
    // Raised before the early return, so that a row without a profile also drops a picture still
    // on its way.
    ++m_shown;
    if (!profileInfo) return;
    LabelLevel->SetText(fmt::format("{:02}", profileInfo->Level));
    LabelTeam->SetText("");
    PlatformManager& platform = PlatformManager::Instance();
    // The default picture replaces the previous player's until the new one comes, and stays if
    // none does.
    TextureImage->SetTexture(platform.GetDefaultImage());
    const int shown = m_shown;
    const PlatformManager::PictureDone done{
        this, [this, shown](bool ok, std::shared_ptr<Texture> texture, const std::string& path) {
            // If the first call captured 1 and a second has raised m_shown to 2, the picture for 1
            // is ignored.
            if (shown == m_shown) GetProfileImage(ok, std::move(texture), path);
        }};
    // The player's own name and picture come from the platform, not from the record.
    if (profileInfo->PID == AccountManager::Instance().PID()) {
        LabelName->SetText(platform.ProfileName());
        platform.GetMyProfileImage(done);
    } else {
        LabelName->SetText(profileInfo->Name);
        platform.GetUserProfileImage(profileInfo->PlatformID, done);
    }
}

void UIFishRushRankingSlot::GetProfileImage(bool /*bResult*/, std::shared_ptr<Texture> texture,
                                            const std::string& /*Path*/) {
    if (texture) TextureImage->SetTexture(std::move(texture));
}
