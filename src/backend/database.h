#pragma once

#include <SQLiteCpp/SQLiteCpp.h>
#include <SQLiteCpp/VariadicBind.h>

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace pitwall::backend {

/// SQL that is fixed at compile time. Values can only get in as parameters.
struct Sql {
  consteval Sql(const char* text) : text(text) {}
  const char* text;
};

/// The backend's one SQLite connection, shared by all threads.
class Database {
 public:
  using Row = std::vector<std::string>;

  explicit Database(const std::filesystem::path& file);

  /// Gives the file's new name if it was damaged.
  static std::optional<std::string> SetAsideIfDamaged(const std::filesystem::path& file);

  template <class... Values>
  std::vector<Row> Run(Sql sql, const Values&... values) {
    const std::lock_guard lock(_mutex);
    SQLite::Statement& statement = Prepare(sql);
    SQLite::bind(statement, values...);
    return Drain(statement);
  }

  /// The first column of the first row.
  template <class... Values>
  std::optional<std::string> Value(Sql sql, const Values&... values) {
    std::vector<Row> rows = Run(sql, values...);
    return rows.empty() ? std::nullopt : std::optional(std::move(rows[0][0]));
  }

  /// Runs `work` with nobody else in between, and undoes it if it throws.
  template <class Work>
  void Transact(const Work& work) {
    const std::lock_guard lock(_mutex);
    Run("BEGIN IMMEDIATE");
    try {
      work();
      Run("COMMIT");
    } catch (...) {
      _connection.tryExec("ROLLBACK");
      throw;
    }
  }

 private:
  SQLite::Statement& Prepare(Sql sql);
  static std::vector<Row> Drain(SQLite::Statement& statement);

  std::recursive_mutex _mutex;
  SQLite::Database _connection;
  std::unordered_map<const char*, SQLite::Statement> _statements;
};

}  // namespace pitwall::backend
