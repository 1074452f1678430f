/*
 * Keeps accounts in a database, each as one row of JSON text under its player id. Access keys,
 * provider links and store orders have tables of their own, so they are looked up without reading
 * an account and are written at once, while changes to an account wait for a save.
 */
#include "sandbox/game/store/AccountStore.h"

#include <fmt/format.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include "base/Bytes.h"
#include "sandbox/game/store/DescribedJson.h"

namespace sandbox {

namespace {

// Two digits for each byte, with a leading zero, so 10 becomes "0a" and the length stays fixed.
std::string Hexadecimal(ByteView bytes) { return fmt::format("{:02x}", fmt::join(bytes, "")); }

std::string Digest(const std::string& key) {
    std::array<uint8_t, SHA256_DIGEST_LENGTH> digest;
    SHA256(AsBytes(key).data(), key.size(), digest.data());
    return Hexadecimal(digest);
}

}  // namespace

AccountStore::AccountStore(Database& database) : m_database(database) {
    // AUTOINCREMENT keeps the id of a deleted account from being given out again.
    m_database.Run("CREATE TABLE IF NOT EXISTS accounts (pid INTEGER PRIMARY KEY AUTOINCREMENT, state TEXT NOT NULL)");
    m_database.Run("CREATE TABLE IF NOT EXISTS access_keys (pid INTEGER, digest TEXT, PRIMARY KEY (pid, digest))");
    m_database.Run(
        "CREATE TABLE IF NOT EXISTS links (platform INTEGER, identity TEXT, pid INTEGER NOT NULL, "
        "PRIMARY KEY (platform, identity))");
    m_database.Run("CREATE TABLE IF NOT EXISTS orders (id TEXT PRIMARY KEY)");
}

Account AccountStore::Create() {
    // The row holds an empty object until the first save, which is how a lookup tells a new
    // account from an older one without a tutorial.
    const int64_t pid = std::stoll(m_database.Run("INSERT INTO accounts (state) VALUES ('{}') RETURNING pid").value());
    return {.pid = pid, .name = std::to_string(pid)};
}

std::optional<Account> AccountStore::Find(int64_t pid) {
    const auto state = m_database.Run("SELECT state FROM accounts WHERE pid = ?", {pid});
    if (!state) return std::nullopt;
    const nlohmann::json stored = nlohmann::json::parse(*state);
    auto account = stored.get<Account>();
    // The row's id stands, whatever the JSON holds.
    account.pid = pid;
    // Players stored before the sandbox kept the tutorial had all started past it; the login fills in the rest.
    if (!stored.empty() && !stored.contains("tutorial")) account.tutorial.finished = true;
    // Players stored before the sandbox named them go by their number, as a new one does.
    if (account.name.empty()) account.name = std::to_string(pid);
    return account;
}

void AccountStore::Save(const Account& account) {
    // An update only: an account without a row is not stored.
    m_database.Run("UPDATE accounts SET state = ? WHERE pid = ?", {nlohmann::json(account).dump(), account.pid});
}

std::string AccountStore::IssueAccessKey(int64_t pid) {
    std::array<uint8_t, 16> secret;
    // Stops here on failure, since the bytes would otherwise be uninitialised and no fit key.
    if (RAND_bytes(secret.data(), secret.size()) != 1) throw std::runtime_error("No randomness for an access key");
    const std::string key = Hexadecimal(secret);
    m_database.Run("INSERT INTO access_keys VALUES (?, ?)", {pid, Digest(key)});
    return key;
}

bool AccountStore::IsAccessKey(int64_t pid, const std::string& key) {
    // The given key is hashed the same way as at issue, so digests are compared.
    return m_database.Run("SELECT 1 FROM access_keys WHERE pid = ? AND digest = ?", {pid, Digest(key)}).has_value();
}

std::optional<int64_t> AccountStore::FindLink(EPlatform platform, const std::string& identity) {
    const auto pid = m_database.Run("SELECT pid FROM links WHERE platform = ? AND identity = ?",
                                    {static_cast<int64_t>(platform), identity});
    return pid ? std::optional<int64_t>(std::stoll(*pid)) : std::nullopt;
}

void AccountStore::Link(Account& account, EPlatform platform, const std::string& identity) {
    // The primary key allows one account for each identity on a platform. The copy in the account
    // reaches the disk only when it is saved.
    m_database.Run("INSERT INTO links VALUES (?, ?, ?)", {static_cast<int64_t>(platform), identity, account.pid});
    account.links[platform] = identity;
}

bool AccountStore::RecordOrder(const std::string& order) {
    // A row comes back only from a real insert, so one statement both tests and records the order.
    return m_database.Run("INSERT OR IGNORE INTO orders VALUES (?) RETURNING 1", {order}).has_value();
}

}  // namespace sandbox
