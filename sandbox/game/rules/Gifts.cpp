#include "messages/RewardMessages.h"
#include "sandbox/game/Desk.h"
#include "sandbox/game/rules/Rules.h"

namespace sandbox {
namespace {

/// Grants the gift's item and forgets the gift; a pack's contents come with the pack rules, so a pack gift is
/// only taken for now.
void ReceiveGift(Player& player, const C2GSProtocol_ReceivePopUpGiftReq& request,
                 GS2CProtocol_ReceivePopUpGiftAck& ack) {
    ack.GiftID = request.GiftID;
    const auto found = player.account.gifts.find(request.GiftID);
    Require(found != player.account.gifts.end(), EErrorCode::POPUP_GIFT_NOT_FOUND_GIFT);
    const Gift gift = found->second;
    const int64_t now = player.realm.clock.UtcNow().Ticks();
    Require(gift.expires == 0 || gift.expires > now, EErrorCode::POPUP_GIFT_EXPIRED_GIFT);
    player.account.gifts.erase(found);
    if (gift.itemType != EItemType::PACK && gift.itemType != EItemType::PACK_VARIATION) {
        player.Grant(gift.itemType, gift.itemKey, gift.amount);
    }
}

}  // namespace

void AddGiftRules(Desk& desk) { desk.Answer(ReceiveGift); }

}  // namespace sandbox
