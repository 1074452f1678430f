#include "messages/PackMessages.h"
#include "messages/ProtocolIDs.h"
#include "messages/ShopMessages.h"
#include "sandbox/game/Desk.h"
#include "sandbox/game/ShopOffers.h"
#include "sandbox/game/rules/Rules.h"

namespace sandbox {
namespace {

/// A package opens into at most this many of its rows.
constexpr size_t kPackageRows = 4;

const CRefShopProduct& ProductOnSale(const Player& player, int32_t id) {
    const CRefShopProduct& product =
        Found(player.realm.tables.FindRefShopProduct(id), EErrorCode::SHOP_NEED_TO_REFRESH_SHOP);
    const auto& purchases = player.account.purchases;
    const int32_t bought = purchases.contains(id) ? purchases.at(id) : 0;
    Require(product.PurchaseableCount <= 0 || bought < product.PurchaseableCount,
            EErrorCode::SHOP_OVER_PURCHASABLE_COUNT);
    return product;
}

/// The slot of today's daily offer that sells this product, null when none does.
DailyOfferSlot* DailySlotOf(Player& player, int32_t product, EDailyOfferSlot kind) {
    const auto found = player.account.dailyOffer.find(static_cast<uint8_t>(kind));
    return found != player.account.dailyOffer.end() && found->second.product == product ? &found->second : nullptr;
}

/// Grants what the product sells, opening a pack; a package grants its rows and tells the client what was in it.
void GrantProduct(Player& player, const CRefShopProduct& product) {
    const auto type = static_cast<EItemType>(product.ItemType);
    if (type != EItemType::PACKAGE) return player.GrantOrOpen(type, product.ItemKey, product.ItemAmount);
    const auto& rows = Found(player.realm.tables.FindRefPackage(product.ItemKey), EErrorCode::FAILED_TO_CREATE_ITEM);
    auto contents = std::make_shared<CPackageItemInfo>(CPackageItemInfo{.PackageID = product.ItemKey});
    for (const CRefPackage* row : rows) {
        if (contents->SubItemInfos.size() == kPackageRows) break;
        const auto rowType = static_cast<EItemType>(row->ItemType);
        player.Grant(rowType, row->ItemKey, row->ItemAmount);
        contents->SubItemInfos.emplace_back(
            new CPackageSubItemInfo{.OrderID = row->OrderID,
                                    .ItemInfo = std::make_shared<CRewardItemInfo>(CRewardItemInfo{
                                        .Type = rowType, .Key = row->ItemKey, .Amount = row->ItemAmount})});
    }
    player.Tell(GS2CProtocol_NotifyOpenPackageInfo{contents});
}

void CheckProduct(Player& player, const C2GSProtocol_CheckIAPReq& request, GS2CProtocol_CheckIAPAck&) {
    ProductOnSale(player, request.ProductID);
}

void BuyProduct(Player& player, const C2GSProtocol_BuyProductReq& request, GS2CProtocol_BuyProductAck&) {
    player.TellFirst<&Account::standing, &Account::lures, &Account::rods, &Account::boosters, &Account::purchases,
                     &Account::dailyOffer>();
    // An order that was granted is told so before any other refusal, or the client would never consume it.
    const bool hasOrder = request.PurchaseInfo && !request.PurchaseInfo->OrderID.empty();
    Require(!hasOrder || player.realm.accounts.RecordOrder(request.PurchaseInfo->OrderID),
            EErrorCode::SHOP_ALREADY_COMPLETED_PURCHASE);

    // The paid slot of the daily offer is bought as a product, counted by the day rather than for ever.
    DailyOfferSlot* slot = DailySlotOf(player, request.ProductID, EDailyOfferSlot::PAID);
    const CRefShopProduct& product =
        slot ? Found(player.realm.tables.FindRefShopProduct(request.ProductID), EErrorCode::SHOP_NEED_TO_REFRESH_SHOP)
             : ProductOnSale(player, request.ProductID);
    if (slot) {
        Require(product.PurchaseableCount <= 0 || slot->bought < product.PurchaseableCount,
                EErrorCode::SHOP_OVER_PURCHASABLE_COUNT);
        ++slot->bought;
    }
    const auto currency = static_cast<ECostType>(product.CostType);
    if (currency == ECostType::IAP) {
        Require(hasOrder, EErrorCode::SHOP_VERIFY_SERVER_ERROR);
    } else {
        player.Pay(currency, product.CostAmount);
    }
    GrantProduct(player, product);
    ++player.account.purchases[product.ID];
}

/// The free slot is taken for nothing, the paid one for its product's coins or gold bars.
void BuyDailyOffer(Player& player, const C2GSProtocol_BuyDailyOfferReq& request, GS2CProtocol_BuyDailyOfferAck&) {
    player.TellFirst<&Account::standing, &Account::lures, &Account::boosters, &Account::dailyOffer>();
    const auto found = player.account.dailyOffer.find(static_cast<uint8_t>(request.Slot));
    Require(found != player.account.dailyOffer.end(), EErrorCode::OFFER_NOT_FOUND);
    DailyOfferSlot& slot = found->second;
    const CRefShopProduct& product =
        Found(player.realm.tables.FindRefShopProduct(slot.product), EErrorCode::OFFER_NOT_FOUND);
    Require(product.PurchaseableCount == 0 || slot.bought < product.PurchaseableCount,
            EErrorCode::SHOP_OVER_PURCHASABLE_COUNT);
    const auto currency = static_cast<ECostType>(product.CostType);
    if (request.Slot == EDailyOfferSlot::PAID) {
        Require(currency != ECostType::IAP, EErrorCode::SHOP_VERIFY_SERVER_ERROR);
        player.Pay(currency, product.CostAmount);
    }
    ++slot.bought;
    GrantProduct(player, product);
}

/// Priced as the shop shows it: a lure not yet owned costs extra cards' worth.
void BuyCuration(Player& player, const C2GSProtocol_BuyCurationReq& request, GS2CProtocol_BuyCurationAck&) {
    player.TellFirst<&Account::lures, &Account::standing, &Account::curation>();
    const auto found = player.account.curation.find(request.Slot);
    Require(found != player.account.curation.end(), EErrorCode::OFFER_NOT_FOUND);
    CurationSlot& slot = found->second;
    Require(!slot.purchased, EErrorCode::SHOP_OVER_PURCHASABLE_COUNT);
    const CRefFish& fish = Found(player.realm.tables.FindRefFish(slot.lure), EErrorCode::OFFER_NOT_FOUND);
    const CRefCuration& row = Found(player.realm.tables.FindRefCuration(fish.Grade), EErrorCode::OFFER_NOT_FOUND);
    const int64_t unit = slot.costType == ECostType::COIN ? row.CoinPrice : row.GoldbarPrice;
    const bool owned = player.account.lures.contains(slot.lure);
    player.Pay(slot.costType, unit * (owned ? slot.cards : slot.cards + row.NewFishMultiplier - 1));
    player.Grant(EItemType::LURE, slot.lure, slot.cards);
    slot.purchased = true;
}

/// The client asks when its offers have run out, and waits for the curation before it shows the shop; both reset
/// later than now, or it would ask again at once.
void SyncShop(Player& player) {
    const DateTime now = player.realm.clock.UtcNow();
    player.Tell(GS2CProtocol_NotifyDailyOfferInfo{DescribeDailyOffer(player.account, now)});
    player.Tell(GS2CProtocol_NotifyCurationInfo{DescribeCuration(player.account, now)});
}

}  // namespace

void AddShopRules(Desk& desk) {
    desk.Answer(CheckProduct);
    desk.Answer(BuyProduct);
    desk.Answer(BuyDailyOffer);
    desk.Answer(BuyCuration);
    desk.Notice(C2GSProtocol::NotifySyncShop, SyncShop);
}

}  // namespace sandbox
