#include "engine/storage/storage.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include <algorithm>

#include "engine/core/log.h"

namespace pitwall {
namespace {

constexpr const char* kSchema = R"(
  PRAGMA locking_mode = EXCLUSIVE;
  PRAGMA journal_mode = WAL;
  PRAGMA synchronous = NORMAL;
  CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value);
  CREATE TABLE IF NOT EXISTS encrypted (key TEXT PRIMARY KEY, value);
  CREATE TABLE IF NOT EXISTS set_aside (key TEXT, value, time TEXT DEFAULT CURRENT_TIMESTAMP);
)";

bool MeansDamage(const SQLite::Exception& exception) {
  return exception.getErrorCode() == SQLITE_CORRUPT || exception.getErrorCode() == SQLITE_NOTADB;
}

StoreEntries::Value ReadPreference(const SQLite::Column& column) {
  if (column.isInteger()) return column.getInt();
  if (column.isFloat()) return static_cast<float>(column.getDouble());
  if (column.isNull()) return StoreEntries::Lost();
  return column.getString();
}

void BindBlob(SQLite::Statement& statement, int index, std::string_view bytes) {
  statement.bind(index, static_cast<const void*>(bytes.data()), static_cast<int>(bytes.size()));
}

}  // namespace

void StoreEntries::Set(std::string_view key, Value value) {
  if (const Value* old = Lookup(_values, key); old && *old == value) return;
  _values.insert_or_assign(std::string(key), std::move(value));
  _changed.emplace(key);
}

void StoreEntries::Delete(std::string_view key) {
  if (_values.erase(std::string(key))) _changed.emplace(key);
}

void StoreEntries::DeleteAll() {
  for (const auto& [key, value] : _values) _changed.insert(key);
  _values.clear();
}

Storage::Storage() = default;

Storage::~Storage() { Save(); }

Result<std::unique_ptr<Storage>> Storage::Open(const std::filesystem::path& folder) {
  auto storage = std::make_unique<Storage>();
  PITWALL_TRY(storage->OpenKey(folder / "save.key"));
  PITWALL_TRY(storage->OpenDatabase(folder / "save.db"));
  storage->Save();
  return storage;
}

Result<> Storage::OpenKey(const std::filesystem::path& file) {
  std::error_code absent;
  if (std::filesystem::file_size(file, absent) != Cipher::kKeySize && !absent) {
    PITWALL_TRY(SetFileAside(file, "it is not a key"));
  }
  const Result<Cipher> cipher = Cipher::FromKeyFile(file);
  PITWALL_TRY(cipher);
  _cipher = *cipher;
  return {};
}

Result<> Storage::OpenDatabase(const std::filesystem::path& file) {
  for (bool firstTry = true;; firstTry = false) {
    try {
      Load(file);
      return {};
    } catch (const SQLite::Exception& exception) {
      _database.reset();
      _preferences = _encrypted = {};
      _toSetAside.clear();
      if (!firstTry || !MeansDamage(exception)) return Fail("Cannot use {}: {}", file.string(), exception.what());
      PITWALL_TRY(SetFileAside(file, exception.what()));
    }
  }
}

void Storage::Load(const std::filesystem::path& file) {
  _database = std::make_unique<SQLite::Database>(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
  if (sqlite3_db_readonly(_database->getHandle(), "main")) throw SQLite::Exception("it is read-only", SQLITE_READONLY);
  _database->exec(kSchema);
  if (_database->execAndGet("PRAGMA integrity_check(1)").getString() != "ok") {
    throw SQLite::Exception("it fails its integrity check", SQLITE_CORRUPT);
  }

  for (SQLite::Statement row(*_database, "SELECT key, value FROM preferences"); row.executeStep();) {
    _preferences._values[row.getColumn(0).getString()] = ReadPreference(row.getColumn(1));
  }
  for (SQLite::Statement row(*_database, "SELECT key, value FROM encrypted"); row.executeStep();) {
    const std::string key = row.getColumn(0).getString();
    if (row.getColumn(1).isNull()) {
      _encrypted._values[key] = StoreEntries::Lost();
    } else if (auto text = _cipher.Open(key, row.getColumn(1).getString())) {
      _encrypted._values[key] = std::move(*text);
    } else {
      SetEntryAside(key, row.getColumn(1).getString());
    }
  }
}

Result<> Storage::SetFileAside(const std::filesystem::path& file, std::string_view reason) {
  std::error_code error;
  std::string place;
  for (int number = 1; place.empty() || std::filesystem::exists(place, error); ++number) {
    place = fmt::format("{}.damaged-{}", file.string(), number);
  }
  // A database's log belongs to it, and must not be played into its successor.
  std::filesystem::rename(file.string() + "-wal", place + "-wal", error);
  std::filesystem::rename(file, place, error);
  if (error) return Fail("{} is damaged ({}) and cannot be moved: {}", file.string(), reason, error.message());
  Report(fmt::format("{} is damaged ({}) and was kept as {}", file.string(), reason, place));
  return {};
}

void Storage::SetEntryAside(std::string_view key, std::string sealed) {
  _toSetAside.push_back({std::string(key), std::move(sealed)});
  _encrypted.Set(key, StoreEntries::Lost());
  Report(fmt::format("The saved entry \"{}\" is damaged and was set aside", key));
}

bool Storage::Save() {
  _saveWanted = _openTransactions > 0;
  if (_saveWanted || (_preferences._changed.empty() && _encrypted._changed.empty())) return true;
  try {
    if (_database) WriteChanges();
  } catch (const SQLite::Exception& exception) {
    Report(fmt::format("Cannot save to {}: {}", _database->getFilename(), exception.what()));
    return false;
  }
  _preferences._changed.clear();
  _encrypted._changed.clear();
  _toSetAside.clear();
  return true;
}

void Storage::WriteChanges() {
  const auto write = [&](std::string_view table, const StoreEntries& entries, const auto& bindValue) {
    for (const std::string& key : entries._changed) {
      const bool present = entries._values.contains(key);
      SQLite::Statement statement(*_database, present ? fmt::format("REPLACE INTO {} VALUES (?, ?)", table)
                                                      : fmt::format("DELETE FROM {} WHERE key = ?", table));
      statement.bind(1, key);
      bindValue(statement, key);
      statement.exec();
    }
  };

  SQLite::Transaction transaction(*_database);
  write("preferences", _preferences, [&](SQLite::Statement& statement, const std::string& key) {
    if (const auto* whole = _preferences.Find<int>(key)) statement.bind(2, *whole);
    if (const auto* real = _preferences.Find<float>(key)) statement.bind(2, static_cast<double>(*real));
    if (const auto* text = _preferences.Find<std::string>(key)) statement.bind(2, *text);
  });
  write("encrypted", _encrypted, [&](SQLite::Statement& statement, const std::string& key) {
    if (const auto* text = _encrypted.Find<std::string>(key)) BindBlob(statement, 2, _cipher.Seal(key, *text));
  });
  for (const auto& [key, bytes] : _toSetAside) {
    SQLite::Statement statement(*_database, "INSERT INTO set_aside (key, value) VALUES (?, ?)");
    statement.bind(1, key);
    BindBlob(statement, 2, bytes);
    statement.exec();
  }
  transaction.commit();
}

void Storage::Report(std::string problem) {
  if (std::ranges::count(_problems, problem)) return;
  LogError("{}", problem);
  _problems.push_back(std::move(problem));
}

}  // namespace pitwall
