#include "protocol/platform/store/InAppManager.h"

#include <nlohmann/json.hpp>

#include "base/files/Settings.h"
#include "base/files/UserFolders.h"
#include "base/time/Clock.h"
#include "protocol/platform/store/LocalInAppStore.h"

namespace {

constexpr char kPurchaseFile[] = "store-purchases.json";

std::string Member(const std::string& receipt, const char* key) {
    const nlohmann::json json = nlohmann::json::parse(receipt, nullptr, false);
    if (!json.is_object() || !json.contains(key) || !json[key].is_string()) return {};
    return json[key].get<std::string>();
}

}  // namespace

InAppManager::PurchasedProductInfo::PurchasedProductInfo(std::string productID, const std::string& purchaseData,
                                                         const std::string& signature, int64_t key)
    : productID(std::move(productID)),
      receipt(nlohmann::json{{RECEIPT_KEY, purchaseData}, {SIGNATURE_KEY, signature}}.dump()),
      purchaseKey(key) {}

std::string InAppManager::PurchasedProductInfo::GetReceipt() const { return Member(receipt, RECEIPT_KEY); }

std::string InAppManager::PurchasedProductInfo::GetTransactionID() const { return Member(receipt, SIGNATURE_KEY); }

InAppStore& InAppManager::Store() {
    World& world = World::Current();
    if (InAppStore* provided = world.Find<InAppStore>()) return *provided;
    return world.Emplace<InAppStore, LocalInAppStore>(world.Require<UserFolders>().data / kPurchaseFile);
}

void InAppManager::Clear() {
    m_isAvailable = false;
    m_arrayProduct.clear();
    m_activatedProductID.clear();
    m_listPurchasedProducts.clear();
    m_dictStoreProductInfo.clear();
}

void InAppManager::Init(const std::vector<std::string>& arrayProduct) {
    m_arrayProduct = arrayProduct;
    Store().Start(Service<Settings>().Text("store.appKey"), {this, &InAppManager::OnBillingSupported});
}

void InAppManager::OnBillingSupported(bool supported) {
    if (!supported) return OnCheckInventoryCompleteEvent(false);
    m_isAvailable = true;
    QueryInventory();
}

void InAppManager::QueryInventory(const std::vector<std::string>& arrayProduct) {
    const std::vector<std::string> ids = arrayProduct.empty() ? m_arrayProduct : arrayProduct;
    m_arrayProduct.clear();
    if (ids.empty()) return;
    Store().QueryInventory(ids, {this, &InAppManager::OnInventory});
}

InAppManager::PurchasedProductInfo InAppManager::Describe(const InAppStore::Purchase& purchase) {
    PurchasedProductInfo info(purchase.productID, purchase.originalJson, purchase.signature,
                              Service<Clock>().UtcNow().Ticks());
    info.orderID = purchase.orderID;
    info.payLoad = purchase.developerPayload;
    return info;
}

void InAppManager::OnInventory(bool success, const std::vector<InAppStore::Purchase>& purchases,
                               const std::vector<InAppStore::Product>& products) {
    if (!success) return OnCheckInventoryCompleteEvent(false);
    for (const InAppStore::Purchase& purchase : purchases) {
        const bool listed = std::any_of(m_listPurchasedProducts.begin(), m_listPurchasedProducts.end(),
                                        [&](const auto& each) { return each.productID == purchase.productID; });
        if (!listed) m_listPurchasedProducts.push_back(Describe(purchase));
    }
    for (const InAppStore::Product& product : products)
        m_dictStoreProductInfo[product.productID] = {product.price, product.title, product.description, {}, {}};
    OnCheckInventoryCompleteEvent(true);
}

void InAppManager::PurchaseItem(const std::string& product_id, const std::string& payload,
                                const std::string& /*spot*/) {
    m_activatedProductID = product_id;
    Store().Buy(product_id, payload, {this, &InAppManager::OnPurchase});
}

void InAppManager::OnPurchase(bool success, const InAppStore::Purchase& purchase, const std::string& error, int code) {
    if (success) {
        if (!OnPurchaseCompleteEvent) return;
        const PurchasedProductInfo info = Describe(purchase);
        return OnPurchaseCompleteEvent(true, &info, std::string(), false, 0);
    }
    OnPurchaseCompleteEvent(false, nullptr, error, code == InAppStore::kCancelledCode, code);
    m_activatedProductID.clear();
}

void InAppManager::ConsumeItem(const std::string& product_id) {
    Store().Consume(product_id, {this, &InAppManager::OnConsume});
}

void InAppManager::OnConsume(const std::string& productID) {
    OnConsumeCompleteEvent(productID);
    m_activatedProductID.clear();
}

std::string InAppManager::GetStoreProductFormatedPrice(const std::string& storeProductId) const {
    const auto found = m_dictStoreProductInfo.find(storeProductId);
    return found == m_dictStoreProductInfo.end() ? std::string() : found->second.formattedPrice;
}
