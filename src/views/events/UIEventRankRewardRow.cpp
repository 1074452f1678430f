/*
 * Fills one band of a reward table with its rank text, medal and items, then leaves it unmarked.
 */
#include "views/events/UIEventRankRewardRow.h"

#include "core/localisation/Localization.h"
#include "engine/scene/Binder.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/Sprite.h"
#include "views/events/EventTexts.h"
#include "views/events/ItemRewardInfo.h"
#include "views/events/UIEventRewardItemRow.h"

void UIEventRankRewardRow::Bind(Binder& bind) {
    bind(FIELD(LabelRank), FIELD(SpriteRank), FIELD(m_Items), FIELD(GoChoice));
}

void UIEventRankRewardRow::SetBand(int rankStart, int rankEnd, EItemType type, int key, int amount) {
    LabelRank->SetText(rankStart == rankEnd ? LocalizeFormat("EventReward_Rank", rankStart)
                                            : LocalizeFormat("EventReward_RankRange", rankStart, rankEnd));
    // A band of several ranks passes 0 and so gets the plain sprite: 1 to 1 shows gold, but 1 to 3
    // does not.
    SpriteRank->SetSpriteName(EventTexts::RankSprite(rankStart == rankEnd ? rankStart : 0));
    m_Items->Show(RewardItemsOf(type, key, amount));
    // Filling the row again clears an earlier mark, so Choice has to be called after SetBand.
    Choice(false);
}

void UIEventRankRewardRow::Choice(bool isMine) { GoChoice->SetActive(isMine); }

bool UIEventRankRewardRow::IsChosen() const { return GoChoice->ActiveSelf(); }
