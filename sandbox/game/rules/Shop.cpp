#include "messages/ShopMessages.h"
#include "sandbox/game/Desk.h"
#include "sandbox/game/rules/Rules.h"

namespace sandbox {
namespace {

const CRefShopProduct& ProductOnSale(const Player& player, int32_t id) {
    const CRefShopProduct& product =
        Found(player.realm.tables.FindRefShopProduct(id), EErrorCode::SHOP_NEED_TO_REFRESH_SHOP);
    const auto& purchases = player.account.purchases;
    const int32_t bought = purchases.contains(id) ? purchases.at(id) : 0;
    Require(product.PurchaseableCount <= 0 || bought < product.PurchaseableCount,
            EErrorCode::SHOP_OVER_PURCHASABLE_COUNT);
    return product;
}

void CheckProduct(Player& player, const C2GSProtocol_CheckIAPReq& request, GS2CProtocol_CheckIAPAck&) {
    ProductOnSale(player, request.ProductID);
}

void BuyProduct(Player& player, const C2GSProtocol_BuyProductReq& request, GS2CProtocol_BuyProductAck&) {
    // An order that was granted is told so before any other refusal, or the client would never consume it.
    const bool hasOrder = request.PurchaseInfo && !request.PurchaseInfo->OrderID.empty();
    Require(!hasOrder || player.realm.accounts.RecordOrder(request.PurchaseInfo->OrderID),
            EErrorCode::SHOP_ALREADY_COMPLETED_PURCHASE);

    const CRefShopProduct& product = ProductOnSale(player, request.ProductID);
    const auto currency = static_cast<ECostType>(product.CostType);
    if (currency == ECostType::IAP) {
        Require(hasOrder, EErrorCode::SHOP_VERIFY_SERVER_ERROR);
    } else {
        player.Pay(currency, product.CostAmount);
    }
    player.Grant(static_cast<EItemType>(product.ItemType), product.ItemKey, product.ItemAmount);
    ++player.account.purchases[product.ID];
}

}  // namespace

void AddShopRules(Desk& desk) {
    desk.Answer(CheckProduct);
    desk.Answer(BuyProduct);
}

}  // namespace sandbox
