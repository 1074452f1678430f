#include "protocol/platform/store/LocalInAppStore.h"

#include <nlohmann/json.hpp>

#include "base/Log.h"
#include "base/files/Files.h"
#include "base/files/StorageWatch.h"
#include "protocol/platform/PlatformCallbacks.h"

namespace {

constexpr int kFailedCode = 6;

nlohmann::json ToJson(const InAppStore::Purchase& purchase) {
    return {{"productID", purchase.productID},
            {"originalJson", purchase.originalJson},
            {"signature", purchase.signature},
            {"orderID", purchase.orderID},
            {"payload", purchase.developerPayload}};
}

std::string TextOf(const nlohmann::json& entry, const char* key) {
    const auto found = entry.find(key);
    return found != entry.end() && found->is_string() ? found->get<std::string>() : std::string();
}

InAppStore::Purchase FromJson(const nlohmann::json& entry) {
    return {TextOf(entry, "productID"), TextOf(entry, "originalJson"), TextOf(entry, "signature"),
            TextOf(entry, "orderID"), TextOf(entry, "payload")};
}

}  // namespace

LocalInAppStore::LocalInAppStore(std::filesystem::path file) : m_file(std::move(file)) { Load(); }

void LocalInAppStore::Load() {
    const std::optional<std::string> text = ReadTextFile(m_file);
    if (!text) return;
    const nlohmann::json file = nlohmann::json::parse(*text, nullptr, false);
    if (!file.is_object()) {
        // The purchases in it are paid for: kept for whoever can mend it, rather than covered by the next write.
        StorageWatch::Instance().NoteDamaged(m_file);
        return;
    }
    const auto count = [&file](const char* key) {
        const auto found = file.find(key);
        return found != file.end() && found->is_number_integer() ? found->get<int>() : 0;
    };
    m_orders = count("orders");
    m_cancels = count("cancels");
    m_consumes = count("consumes");
    if (const auto prices = file.find("prices"); prices != file.end() && prices->is_object()) {
        for (const auto& [id, price] : prices->items()) {
            if (price.is_string()) Prices[id] = price.get<std::string>();
        }
    }
    if (const auto owned = file.find("owned"); owned != file.end() && owned->is_array()) {
        for (const nlohmann::json& entry : *owned) {
            if (entry.is_object()) m_owned.push_back(FromJson(entry));
        }
    }
}

void LocalInAppStore::Save() const {
    nlohmann::json owned = nlohmann::json::array();
    for (const Purchase& purchase : m_owned) owned.push_back(ToJson(purchase));
    const std::string text = nlohmann::json{
        {"orders", m_orders},
        {"cancels", m_cancels},
        {"consumes", m_consumes},
        {"prices", Prices},
        {"owned", owned}}.dump();
    if (WriteFileSafely(m_file, AsBytes(text), FileAccess::OwnerOnly, FileDurability::Flushed))
        Log::Error("the store's purchases could not be kept");
}

void LocalInAppStore::Start(const std::string& /*publicKey*/, Callback<bool> done) {
    PlatformCallbacks::Later([done] { done(true); });
}

void LocalInAppStore::QueryInventory(const std::vector<std::string>& productIDs,
                                     Callback<bool, const std::vector<Purchase>&, const std::vector<Product>&> done) {
    PlatformCallbacks::Later({this, [this, productIDs, done] {
                                  std::vector<Product> details;
                                  for (const std::string& id : productIDs) {
                                      if (const auto price = Prices.find(id); price != Prices.end())
                                          details.push_back({id, price->second, id, {}});
                                  }
                                  done(true, m_owned, details);
                              }});
}

void LocalInAppStore::Buy(const std::string& productID, const std::string& payload,
                          Callback<bool, const Purchase&, const std::string&, int> done) {
    PlatformCallbacks::Later(
        {this, [this, productID, payload, done] {
             if (NextOutcome == Outcome::Cancel) {
                 ++m_cancels;
                 Save();
                 return done(false, Purchase{}, "cancelled by the player", kCancelledCode);
             }
             if (NextOutcome == Outcome::Fail) return done(false, Purchase{}, "the payment was declined", kFailedCode);
             const bool owned = std::any_of(m_owned.begin(), m_owned.end(),
                                            [&](const Purchase& each) { return each.productID == productID; });
             if (owned) return done(false, Purchase{}, "the item is already owned", kFailedCode);
             const std::string orderID = "LOCAL." + std::to_string(++m_orders);
             const std::string original =
                 nlohmann::json{{"orderId", orderID}, {"productId", productID}, {"purchaseState", 0}}.dump();
             m_owned.push_back({productID, original, "local-signature", orderID, payload});
             // Kept before anybody hears of it: once paid, a purchase must outlive the game.
             Save();
             done(true, m_owned.back(), std::string(), 0);
         }});
}

void LocalInAppStore::Consume(const std::string& productID, Callback<const std::string&> done) {
    PlatformCallbacks::Later({this, [this, productID, done] {
                                  const auto owned =
                                      std::find_if(m_owned.begin(), m_owned.end(),
                                                   [&](const Purchase& each) { return each.productID == productID; });
                                  if (owned == m_owned.end()) return done(std::string());
                                  m_owned.erase(owned);
                                  ++m_consumes;
                                  Save();
                                  done(productID);
                              }});
}
