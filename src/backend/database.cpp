/*
 * Opens the backend's SQLite file, creates its tables and runs cached statements for the templates
 * in the header. Those take the lock, then prepare, bind and drain a statement. A damaged file
 * must be set aside before the database is opened on it.
 */
#include "backend/database.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include "backend/secrets.h"

namespace pitwall::backend {
namespace {

/// An operator's command may hold the file for a moment.
constexpr int kBusyTimeoutMs = 5000;

// Times are milliseconds since 1970. Tokens and anonymous ids are stored as digests, passwords as Argon2id hashes.
constexpr const char* kSchema = R"(
  PRAGMA journal_mode = WAL;
  PRAGMA synchronous = NORMAL;
  PRAGMA foreign_keys = ON;
  CREATE TABLE IF NOT EXISTS profiles (id TEXT PRIMARY KEY, name TEXT NOT NULL DEFAULT '');
  CREATE TABLE IF NOT EXISTS identities (
    type TEXT, id TEXT, profile TEXT NOT NULL REFERENCES profiles ON DELETE CASCADE, password TEXT NOT NULL,
    PRIMARY KEY (type, id), UNIQUE (profile, type));
  CREATE TABLE IF NOT EXISTS logins (
    token TEXT PRIMARY KEY, profile TEXT NOT NULL REFERENCES profiles ON DELETE CASCADE, expires INTEGER NOT NULL);
  CREATE INDEX IF NOT EXISTS logins_by_profile ON logins (profile);
  CREATE INDEX IF NOT EXISTS logins_by_expiry ON logins (expires);
  CREATE TABLE IF NOT EXISTS password_resets (
    profile TEXT PRIMARY KEY REFERENCES profiles ON DELETE CASCADE, token TEXT NOT NULL UNIQUE,
    expires INTEGER NOT NULL);
  CREATE TABLE IF NOT EXISTS entities (
    profile TEXT REFERENCES profiles ON DELETE CASCADE, type TEXT, data TEXT NOT NULL, PRIMARY KEY (profile, type));
  CREATE TABLE IF NOT EXISTS attributes (
    profile TEXT REFERENCES profiles ON DELETE CASCADE, name TEXT, value TEXT NOT NULL, PRIMARY KEY (profile, name));
  CREATE TABLE IF NOT EXISTS globals (id TEXT PRIMARY KEY, data TEXT NOT NULL);
)";

// Only corruption, or a file that is no database, counts as damage. Other errors, such as a
// missing or locked file, give false, so a healthy file is not moved because of them.
bool IsDamaged(const std::filesystem::path& file) {
  try {
    return SQLite::Database(file.string(), SQLite::OPEN_READWRITE, kBusyTimeoutMs)
               .execAndGet("PRAGMA quick_check(1)")
               .getString() != "ok";
  } catch (const SQLite::Exception& exception) {
    return exception.getErrorCode() == SQLITE_CORRUPT || exception.getErrorCode() == SQLITE_NOTADB;
  }
}

}  // namespace

Database::Database(const std::filesystem::path& file)
    : _connection(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, kBusyTimeoutMs) {
  using enum std::filesystem::perms;
  // Comes before the schema, because SQLite gives the write-ahead log the permissions of the
  // database file.
  std::filesystem::permissions(file, owner_read | owner_write);
  // Runs at every opening: existing tables are left alone, but foreign keys have to be switched on
  // for each connection.
  _connection.exec(kSchema);
}

// Eight characters of a random token keep the new name apart from those of earlier damaged files.
std::optional<std::string> Database::SetAsideIfDamaged(const std::filesystem::path& file) {
  if (!IsDamaged(file)) return std::nullopt;
  std::string place = fmt::format("{}.damaged-{:.8}", file.string(), RandomToken());
  std::error_code hasNoLog;
  // The log moves along, so that none is left beside a new database. It may not exist, so this
  // error is ignored, while a failure to move the database itself throws.
  std::filesystem::rename(file.string() + "-wal", place + "-wal", hasNoLog);
  std::filesystem::rename(file, place);
  return place;
}

// The caller must hold the lock. Statements are found by the address of their text, which works
// because the text is fixed at compile time and stays where it is. The reset makes a used
// statement ready for new values.
SQLite::Statement& Database::Prepare(Sql sql) {
  SQLite::Statement& statement = _statements.try_emplace(sql.text, _connection, sql.text).first->second;
  statement.tryReset();
  return statement;
}

// Steps to the end even where no rows are expected, as stepping is what executes a write. The
// values are copied, so they outlast the statement's next use.
std::vector<Database::Row> Database::Drain(SQLite::Statement& statement) {
  std::vector<Row> rows;
  while (statement.executeStep()) {
    Row& row = rows.emplace_back();
    for (int column = 0; column < statement.getColumnCount(); ++column) {
      row.push_back(statement.getColumn(column).getString());
    }
  }
  return rows;
}

}  // namespace pitwall::backend
