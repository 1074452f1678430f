/*
 * Wraps one SQLite connection behind calls that take SQL with parameters and give back strings.
 * `Run` and `Rows` both let `Prepare` compile and bind, then step the statement, whose owning
 * pointer finalizes it on every way out, exceptions included. `Check` turns a bad result code into
 * an exception, and `Transaction` brackets several calls on the same connection.
 */
#include "sandbox/game/store/Database.h"

#include <stdexcept>

#include <fmt/format.h>
#include <sqlite3.h>

namespace sandbox {

Database::Database(const std::filesystem::path& file) : m_handle(nullptr, &sqlite3_close) {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    constexpr int kBusyMilliseconds = 2000;
    sqlite3* handle = nullptr;
    const int result = sqlite3_open(file.empty() ? ":memory:" : file.c_str(), &handle);
    // SQLite usually gives a handle even when opening fails, so it is owned before the result is
    // looked at.
    m_handle.reset(handle);
    if (result != SQLITE_OK) throw std::runtime_error(fmt::format("{}: {}", file.string(), sqlite3_errstr(result)));
    sqlite3_busy_timeout(handle, kBusyMilliseconds);
    // Safe against a kill of the process, without waiting for the disk on every request.
    Run("PRAGMA journal_mode = WAL");
    Run("PRAGMA synchronous = NORMAL");
}

Database::Statement Database::Prepare(const char* sql, std::initializer_list<Parameter> parameters) {
    sqlite3_stmt* handle = nullptr;
    Check(sqlite3_prepare_v2(m_handle.get(), sql, -1, &handle, nullptr));
    Statement statement(handle, &sqlite3_finalize);

    int index = 1;
    for (const Parameter& parameter : parameters) {
        if (const auto* text = std::get_if<std::string>(&parameter)) {
            // SQLite keeps only the pointer: the text stays in the caller's list, which lives
            // until `Run` or `Rows` has returned and so outlasts the stepping.
            Check(sqlite3_bind_text64(handle, index++, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8));
        } else {
            Check(sqlite3_bind_int64(handle, index++, std::get<int64_t>(parameter)));
        }
    }
    return statement;
}

std::optional<std::string> Database::Run(const char* sql, std::initializer_list<Parameter> parameters) {
    const Statement statement = Prepare(sql, parameters);
    // One step carries out a plain write in full; of a query it reads only the first row.
    const int result = sqlite3_step(statement.get());
    if (result == SQLITE_DONE) return std::nullopt;
    if (result != SQLITE_ROW) Check(result);
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0));
    return text ? text : "";
}

std::vector<std::vector<std::string>> Database::Rows(const char* sql, std::initializer_list<Parameter> parameters) {
    const Statement statement = Prepare(sql, parameters);
    std::vector<std::vector<std::string>> rows;
    for (int result; (result = sqlite3_step(statement.get())) != SQLITE_DONE;) {
        if (result != SQLITE_ROW) Check(result);
        auto& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement.get()); ++column) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), column));
            row.emplace_back(text ? text : "");
        }
    }
    return rows;
}

void Database::Check(int result) const {
    if (result == SQLITE_OK) return;
    // The text describes the connection's latest failed call, so a result must be checked before
    // SQLite is called again.
    throw std::runtime_error(
        fmt::format("{}: {}", sqlite3_db_filename(m_handle.get(), "main"), sqlite3_errmsg(m_handle.get())));
}

// Takes the write lock at once, so a busy database shows here and not halfway through the writes.
Database::Transaction::Transaction(Database& database) : m_database(database) { database.Run("BEGIN IMMEDIATE"); }

Database::Transaction::~Transaction() {
    // Bypasses `Run`, since an exception must not leave a destructor.
    if (!m_committed) sqlite3_exec(m_database.m_handle.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Database::Transaction::Commit() {
    m_database.Run("COMMIT");
    m_committed = true;
}

}  // namespace sandbox
