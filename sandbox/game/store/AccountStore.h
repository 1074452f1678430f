#pragma once

#include <optional>
#include <string>

#include "sandbox/game/Account.h"
#include "sandbox/game/store/Database.h"

namespace sandbox {

/// The accounts on disk, with their access keys, provider links and store orders.
class AccountStore {
public:
    /// Makes its tables in the database, which outlives it and which the realm's other services share, so that one
    /// transaction holds all that a request changes.
    explicit AccountStore(Database& database);

    Database::Transaction Begin() { return Database::Transaction(m_database); }

    /// An empty account with a new player id.
    Account Create();
    std::optional<Account> Find(int64_t pid);
    void Save(const Account& account);

    /// A new key for the account, beside those that other devices hold. Only its digest is kept.
    std::string IssueAccessKey(int64_t pid);
    bool IsAccessKey(int64_t pid, const std::string& key);

    std::optional<int64_t> FindLink(EPlatform platform, const std::string& identity);
    void Link(Account& account, EPlatform platform, const std::string& identity);

    /// False when the order was seen before.
    bool RecordOrder(const std::string& order);

private:
    Database& m_database;
};

}  // namespace sandbox
