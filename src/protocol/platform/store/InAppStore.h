#pragma once

#include <string>
#include <vector>

#include "base/Callback.h"

/// The platform's in-app store. Every answer comes on a later frame, on the main thread.
class InAppStore {
public:
    /// What the store says of a product, in the player's currency.
    struct Product {
        std::string productID;
        std::string price;
        std::string title;
        std::string description;
    };
    /// A paid purchase that the store holds until it is consumed.
    struct Purchase {
        std::string productID;
        /// The purchase's own text, as the store signed it.
        std::string originalJson;
        std::string signature;
        std::string orderID;
        std::string developerPayload;
    };
    /// The store's code for a purchase that the player cancelled.
    static constexpr int kCancelledCode = -1005;

    virtual ~InAppStore() = default;

    /// Answers whether billing is supported.
    virtual void Start(const std::string& publicKey, Callback<bool> done) = 0;
    /// The purchases still owned and the details of the products named; false and nothing else on failure.
    virtual void QueryInventory(const std::vector<std::string>& productIDs,
                                Callback<bool, const std::vector<Purchase>&, const std::vector<Product>&> done) = 0;
    /// On failure the purchase is empty and the code tells why.
    virtual void Buy(const std::string& productID, const std::string& payload,
                     Callback<bool, const Purchase&, const std::string&, int> done) = 0;
    /// Answers the product's id, or an empty one when nothing was consumed.
    virtual void Consume(const std::string& productID, Callback<const std::string&> done) = 0;
};
