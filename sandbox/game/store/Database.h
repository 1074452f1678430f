#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace sandbox {

/// One SQLite file. Every call throws when SQLite fails.
class Database {
public:
    using Parameter = std::variant<int64_t, std::string>;

    /// With an empty path the data lives in memory.
    explicit Database(const std::filesystem::path& file);

    /// Runs one statement with bound parameters; gives the first column of its first row, if it has one.
    std::optional<std::string> Run(const char* sql, std::initializer_list<Parameter> parameters = {});
    /// Runs one query; gives every row, each column as text (empty for null).
    std::vector<std::vector<std::string>> Rows(const char* sql, std::initializer_list<Parameter> parameters = {});

    /// Undoes everything since its construction unless it is committed.
    class Transaction {
    public:
        explicit Transaction(Database& database);
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;

        void Commit();

    private:
        Database& m_database;
        bool m_committed = false;
    };

private:
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    Statement Prepare(const char* sql, std::initializer_list<Parameter> parameters);
    void Check(int result) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_handle;
};

}  // namespace sandbox
