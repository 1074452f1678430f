#pragma once

#include <filesystem>
#include <map>

#include "protocol/platform/store/InAppStore.h"

/// A store on this machine. It charges nobody, but keeps every purchase in a file until it is consumed, so that a
/// purchase paid before a crash is still owned after the restart. The same file keeps its prices and how many orders,
/// cancels and consumes it has seen.
class LocalInAppStore final : public InAppStore, public Tracked {
public:
    enum class Outcome { Succeed, Cancel, Fail };

    explicit LocalInAppStore(std::filesystem::path file);

    void Start(const std::string& publicKey, Callback<bool> done) override;
    void QueryInventory(const std::vector<std::string>& productIDs,
                        Callback<bool, const std::vector<Purchase>&, const std::vector<Product>&> done) override;
    void Buy(const std::string& productID, const std::string& payload,
             Callback<bool, const Purchase&, const std::string&, int> done) override;
    void Consume(const std::string& productID, Callback<const std::string&> done) override;

    /// The purchases owned, oldest first.
    const std::vector<Purchase>& Owned() const { return m_owned; }
    int Orders() const { return m_orders; }
    int Cancels() const { return m_cancels; }
    int Consumes() const { return m_consumes; }
    /// Sets the price text of a product, kept for later runs.
    void SetPrice(const std::string& productID, std::string price) {
        Prices[productID] = std::move(price);
        Save();
    }

    /// How the next purchases end.
    Outcome NextOutcome = Outcome::Succeed;
    /// Local price texts by product id; a product without one has no details. `SetPrice` keeps them.
    std::map<std::string, std::string> Prices;

private:
    void Load();
    void Save() const;

    std::filesystem::path m_file;
    std::vector<Purchase> m_owned;
    int m_orders = 0;
    int m_cancels = 0;
    int m_consumes = 0;
};
