/*
 * Keeps rewards as rows of one table, where a flag tells the claimed from the unclaimed. Booking
 * relies on the table's unique pair of player and reason, and claiming on an update that matches
 * unclaimed rows only, so repeating either changes nothing.
 */
#include "sandbox/game/realm/Ledger.h"

#include "base/text/Parse.h"

namespace sandbox {
namespace {

int64_t Number(const std::string& text) { return ParseNumber<int64_t>(text).value_or(0); }

// Reads by position, so the column lists in `Select` and `Claim` must both keep this order.
Owed FromRow(const std::vector<std::string>& row) {
    return {.id = Number(row.at(0)),
            .pid = Number(row.at(1)),
            .reason = row.at(2),
            .type = static_cast<EItemType>(Number(row.at(3))),
            .key = static_cast<int32_t>(Number(row.at(4))),
            .amount = static_cast<int32_t>(Number(row.at(5)))};
}

}  // namespace

Ledger::Ledger(Database& database) : m_database(database) {
    m_database.Run(
        "CREATE TABLE IF NOT EXISTS ledger (id INTEGER PRIMARY KEY AUTOINCREMENT, pid INTEGER NOT NULL, "
        "reason TEXT NOT NULL, type INTEGER, key INTEGER, amount INTEGER, claimed INTEGER DEFAULT 0, "
        "UNIQUE (pid, reason))");
}

int64_t Ledger::Owe(int64_t pid, const std::string& reason, EItemType type, int32_t key, int32_t amount) {
    // A second booking for the same reason is ignored whole: the first one's type, key and amount
    // stand, even if these differ.
    m_database.Run("INSERT OR IGNORE INTO ledger (pid, reason, type, key, amount) VALUES (?, ?, ?, ?, ?)",
                   {pid, reason, static_cast<int64_t>(type), key, amount});
    // Looked up by reason, since an ignored insert makes no new id to return.
    return Number(m_database.Run("SELECT id FROM ledger WHERE pid = ? AND reason = ?", {pid, reason}).value());
}

std::vector<Owed> Ledger::Unclaimed(int64_t pid) const { return Select(pid, false); }

std::vector<Owed> Ledger::Claimed(int64_t pid) const { return Select(pid, true); }

std::vector<Owed> Ledger::Select(int64_t pid, bool claimed) const {
    std::vector<Owed> owed;
    for (const auto& row : m_database.Rows(
             "SELECT id, pid, reason, type, key, amount FROM ledger WHERE pid = ? AND claimed = ? ORDER BY id",
             {pid, int64_t{claimed}})) {
        owed.push_back(FromRow(row));
    }
    return owed;
}

std::optional<Owed> Ledger::Claim(int64_t pid, int64_t id) {
    // Checks and marks in one statement, so of two claims for the same id the second matches no
    // row.
    const auto rows = m_database.Rows(
        "UPDATE ledger SET claimed = 1 WHERE id = ? AND pid = ? AND claimed = 0 "
        "RETURNING id, pid, reason, type, key, amount",
        {id, pid});
    if (rows.empty()) return std::nullopt;
    return FromRow(rows.front());
}

}  // namespace sandbox
