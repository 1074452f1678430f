#include "messages/AccountMessages.h"
#include "messages/RewardMessages.h"
#include "sandbox/game/Desk.h"
#include "sandbox/game/rules/Rules.h"
#include "sandbox/wire/Session.h"

namespace sandbox {
namespace {

/// Grants the gift's item, a pack opened with its contents told first, and forgets the gift.
void ReceiveGift(Player& player, const C2GSProtocol_ReceivePopUpGiftReq& request,
                 GS2CProtocol_ReceivePopUpGiftAck& ack) {
    ack.GiftID = request.GiftID;
    const auto found = player.account.gifts.find(request.GiftID);
    Require(found != player.account.gifts.end(), EErrorCode::POPUP_GIFT_NOT_FOUND_GIFT);
    const Gift gift = found->second;
    const int64_t now = player.realm.clock.UtcNow().Ticks();
    Require(gift.expires == 0 || gift.expires > now, EErrorCode::POPUP_GIFT_EXPIRED_GIFT);
    player.account.gifts.erase(found);
    player.GrantOrOpen(gift.itemType, gift.itemKey, gift.amount);
}

/// A one-time reward, as often as its row allows: its count first, then a pack's contents, then the answer.
void ClaimReward(Player& player, const C2GSProtocol_RequestRewardReq& request, GS2CProtocol_RequestRewardAck&) {
    const CRefReward& row = Found(player.realm.tables.FindRefReward(request.RewardID));
    if (static_cast<ERewardType>(row.ID) == ERewardType::FACEBOOK_LOGIN_REWARD) {
        Require(!player.account.links.empty(), EErrorCode::PLATFORM_NOT_EXISTS_INTERLOCKED_PLATFORM);
    }
    Require(++player.account.rewards[row.ID] <= row.RewardCount, EErrorCode::REWARD_OVER_REWARD_COUNT);
    player.GrantOrOpen(static_cast<EItemType>(row.ItemType), row.ItemKey, row.ItemAmount);
    player.TellFirst<&Account::rewards>();
}

}  // namespace

void AddGiftRules(Desk& desk) {
    desk.Answer(ReceiveGift);
    desk.Answer(ClaimReward);
}

}  // namespace sandbox
