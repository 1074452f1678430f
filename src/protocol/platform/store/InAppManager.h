#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/Event.h"
#include "core/SingletonComponent.h"
#include "protocol/platform/store/InAppStore.h"

/// The game's side of the platform's in-app store: starts it, learns what is still owned and what things cost, buys
/// and consumes. The shop drives the exchange with the server and listens to the three events.
class InAppManager : public SingletonComponent<InAppManager> {
public:
    struct StoreProductInfo {
        std::string formattedPrice;
        std::string title;
        std::string description;
        std::string currencySymbol;
        std::string currencyCode;
    };

    /// A paid purchase, as the server is to see it.
    struct PurchasedProductInfo {
        static constexpr char RECEIPT_KEY[] = "PurchaseData";
        static constexpr char SIGNATURE_KEY[] = "Signature";

        PurchasedProductInfo() = default;
        PurchasedProductInfo(std::string productID, const std::string& purchaseData, const std::string& signature,
                             int64_t key);

        /// The purchase's own text; empty when the receipt holds none.
        std::string GetReceipt() const;
        std::string GetTransactionID() const;

        std::string productID;
        /// JSON with the purchase's text and the store's signature of it.
        std::string receipt;
        /// When it was made, in ticks.
        int64_t purchaseKey = 0;
        std::string orderID;
        std::string payLoad;
    };

    using PurchasedList = std::vector<PurchasedProductInfo>;

    void Clear();
    /// Starts the store and asks what is owned of these products.
    void Init(const std::vector<std::string>& arrayProduct);
    /// With no ids, those given to `Init`; either way they are forgotten afterwards.
    void QueryInventory(const std::vector<std::string>& arrayProduct = {});
    void PurchaseItem(const std::string& product_id, const std::string& payload, const std::string& spot);
    void ConsumeItem(const std::string& product_id);
    /// Empty when the store told nothing of the product.
    std::string GetStoreProductFormatedPrice(const std::string& storeProductId) const;
    /// Owned and not yet consumed. A restore takes entries off it.
    PurchasedList& GetPurchasedList() { return m_listPurchasedProducts; }
    int GetStoreType() const { return 0; }

    bool IsAvailable() const { return m_isAvailable; }
    const std::string& ActivatedProductID() const { return m_activatedProductID; }
    bool IsBuySoundDisable = false;

    Event<bool> OnCheckInventoryCompleteEvent;
    /// Result, the purchase (null on failure), the store's error text, whether the player cancelled, the code.
    Event<bool, const PurchasedProductInfo*, const std::string&, bool, int> OnPurchaseCompleteEvent;
    /// The consumed product's id, empty when the consume failed.
    Event<const std::string&> OnConsumeCompleteEvent;

    /// The world's store, a local one unless the platform has provided its own.
    static InAppStore& Store();

private:
    void OnBillingSupported(bool supported);
    void OnInventory(bool success, const std::vector<InAppStore::Purchase>& purchases,
                     const std::vector<InAppStore::Product>& products);
    void OnPurchase(bool success, const InAppStore::Purchase& purchase, const std::string& error, int code);
    void OnConsume(const std::string& productID);
    static PurchasedProductInfo Describe(const InAppStore::Purchase& purchase);

    bool m_isAvailable = false;
    std::string m_activatedProductID;
    std::vector<std::string> m_arrayProduct;
    std::map<std::string, StoreProductInfo> m_dictStoreProductInfo;
    PurchasedList m_listPurchasedProducts;
};
