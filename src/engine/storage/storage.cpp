/*
 * Keeps two stores of entries in memory and writes what changed in them to one SQLite database.
 * `Open` runs in a fixed order: the key, since `Load` needs the cipher, then the database, the
 * comparison with the marker and a first save. Sets and deletions just mark keys. `Save` writes
 * the marked ones in one transaction and drops the marks after the commit, so a refused save
 * leaves them for the next. Damage takes one path: a file or an entry is set aside, and
 * `ReportDamage` queues a notice for the player, the log and the database.
 */
#include "engine/storage/storage.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/localisation.h"
#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"

namespace pitwall {
namespace {

// The `value` columns of the stores have no declared type, so SQLite keeps each value in the type
// it was bound with, and `ReadPreference` can tell 1 from 1.0. `TEXT PRIMARY KEY` gives a table
// the automatic index that `Rescue` reads. Exclusive locking is set before the log is first used,
// which spares SQLite its shared-memory file. `IF NOT EXISTS` leaves an existing table as it is,
// so a column added here does not reach a database already on disk.
constexpr const char* kSchema = R"(
  PRAGMA locking_mode = EXCLUSIVE;
  PRAGMA journal_mode = WAL;
  PRAGMA synchronous = NORMAL;
  CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value);
  CREATE TABLE IF NOT EXISTS encrypted (key TEXT PRIMARY KEY, value);
  CREATE TABLE IF NOT EXISTS set_aside (key TEXT, value, time TEXT DEFAULT CURRENT_TIMESTAMP);
  CREATE TABLE IF NOT EXISTS damage_reports (report TEXT, seen INTEGER DEFAULT 0, noted INTEGER DEFAULT 0);
  CREATE TABLE IF NOT EXISTS generation (value INTEGER);
)";

/// Beside the database: the number of the last save, which the database must hold too.
constexpr const char* kMarkerFile = "saved";

// These two codes lead to a rescue and a new database. On any other error, such as a full disk or
// a lock held elsewhere, `OpenDatabase` fails and leaves the file where it is.
bool MeansDamage(const SQLite::Exception& exception) {
  return exception.getErrorCode() == SQLITE_CORRUPT || exception.getErrorCode() == SQLITE_NOTADB;
}

// Null is what `WriteChanges` stores for an entry that lost its value, so the loss is still known
// in the next run.
StoreEntries::Value ReadPreference(const SQLite::Column& column) {
  if (column.isInteger()) return column.getInt();
  if (column.isFloat()) return static_cast<float>(column.getDouble());
  if (column.isNull()) return StoreEntries::Lost();
  return column.getString();
}

// SQLiteCpp copies the bytes while binding, so a temporary such as the result of `Seal` may be
// gone before the statement runs.
void BindBlob(SQLite::Statement& statement, int index, std::string_view bytes) {
  statement.bind(index, static_cast<const void*>(bytes.data()), static_cast<int>(bytes.size()));
}

/// `text` in the player's language, with `values` in the places {0}, {1} and so on.
std::string Translated(std::string_view text, const std::vector<std::string>& values) {
  std::string translated = Translate(text);
  for (std::size_t index = 0; index < values.size(); ++index) {
    // Doubled braces are fmt's escape for a single one: index 0 makes the pattern {0}.
    translated = ReplaceAll(translated, fmt::format("{{{}}}", index), values[index]);
  }
  return translated;
}

/// A notice as the damage report keeps it: its English text, with {0}, {1} and so on where its values go, and the
/// values. The player reads it in their language (`Told`).
std::string Notice(std::string_view text, std::initializer_list<std::string> values = {}) {
  // A save that went back three steps is kept as ["The save on this device went back {0}
  // saves","3"].
  Json notice = Json::array({text});
  for (const std::string& value : values) notice.push_back(value);
  // A damaged entry's key may be any bytes.
  return notice.dump(-1, ' ', false, Json::error_handler_t::replace);
}

/// A notice in the player's language. A report kept as plain text reads as it was written.
std::string Told(std::string_view kept) {
  const Result<Json> notice = ParseJson(kept);
  if (!notice || !notice->is_array() || notice->empty()) return std::string(kept);
  std::vector<std::string> parts;
  for (const Json& part : *notice) {
    if (!part.is_string()) return std::string(kept);
    parts.push_back(part.get<std::string>());
  }
  // Only the first part is translated. The others, such as file names and counts, go in as they
  // were kept.
  return Translated(parts.front(), {parts.begin() + 1, parts.end()});
}

}  // namespace

// An equal value leaves the key unmarked, so setting the same thing repeatedly causes no write.
// The type counts too: int 1 and float 1.0 differ, as variants compare equal only when they hold
// the same alternative.
void StoreEntries::Set(std::string_view key, Value value) {
  if (const Value* old = Lookup(_values, key); old && *old == value) return;
  _values.insert_or_assign(std::string(key), std::move(value));
  _changed.emplace(key);
}

// A key that is not there is not marked. One that is leaves `_values` but stays in `_changed`,
// which is how `WriteChanges` knows to delete its row.
void StoreEntries::Delete(std::string_view key) {
  if (_values.erase(std::string(key))) _changed.emplace(key);
}

void StoreEntries::DeleteAll() {
  // The keys are marked before the values are cleared, as they can be read from nowhere else
  // afterwards.
  for (const auto& [key, value] : _values) _changed.insert(key);
  _values.clear();
}

// Defined here and not in the header, where `SQLite::Database` is only declared: a `unique_ptr`
// needs the complete type to destroy what it holds.
Storage::Storage() = default;

Storage::~Storage() { Save(); }

Result<std::unique_ptr<Storage>> Storage::Open(const std::filesystem::path& folder) {
  auto storage = std::make_unique<Storage>();
  storage->_marker = folder / kMarkerFile;
  PITWALL_TRY(storage->OpenKey(folder / "save.key"));
  PITWALL_TRY(storage->OpenDatabase(folder / "save.db"));
  // A file set aside has been told already.
  if (storage->_damageToWrite.empty()) storage->CheckAgainstMarker();
  // Writes what opening itself brought about: notices, entries set aside, rescued rows. Without
  // these there is nothing to write. A refusal does not make `Open` fail; it shows in `Problems`,
  // and the changes wait for the next save.
  storage->Save();
  return storage;
}

Result<> Storage::OpenKey(const std::filesystem::path& file) {
  std::error_code absent;
  // `file_size` runs first and sets `absent`, so a file whose size cannot be read, a missing one
  // above all, is not taken for a damaged key.
  if (std::filesystem::file_size(file, absent) != Cipher::kKeySize && !absent) {
    PITWALL_TRY(SetFileAside(file, "it is not a key"));
  }
  const Result<Cipher> cipher = Cipher::FromKeyFile(file);
  PITWALL_TRY(cipher);
  _cipher = *cipher;
  return {};
}

// Tries at most twice. If the first try meets damage, the readable rows are taken out, the file is
// moved away, and the second try creates a new database and puts the rows into the stores. A
// second failure is returned as an error, so the loop cannot go on setting files aside.
Result<> Storage::OpenDatabase(const std::filesystem::path& file) {
  Salvage salvage;
  for (bool firstTry = true;; firstTry = false) {
    try {
      Load(file);
      Restore(salvage);
      return {};
    } catch (const SQLite::Exception& exception) {
      // The connection is closed before `Rescue` opens its own, which the exclusive lock would
      // otherwise keep out. What the failed try had loaded is dropped too, so that the next `Load`
      // starts from empty stores.
      _database.reset();
      _preferences = _encrypted = {};
      _toSetAside.clear();
      _damage.clear();
      _lostSomeSave = false;
      _generation = 0;
      if (!firstTry || !MeansDamage(exception)) return Fail("Cannot use {}: {}", file.string(), exception.what());
      // Rows are read before the file is moved, while the database and its log still lie side by
      // side under the names by which SQLite pairs them.
      salvage = Rescue(file);
      PITWALL_TRY(SetFileAside(file, exception.what()));
    }
  }
}

Storage::Salvage Storage::Rescue(const std::filesystem::path& file) {
  // Row by row: a damaged page costs the rows on it, and a scan that meets it goes on through the key's index.
  Salvage salvage;
  const auto rescue = [&](SQLite::Database& database, std::string_view table, const auto& take) {
    std::set<std::string> keys;
    try {
      // `NOT INDEXED` makes SQLite walk the table itself. The walk ends at the first page that
      // cannot be read, and the rows taken until then are kept.
      for (SQLite::Statement row(database, fmt::format("SELECT key, value FROM {} NOT INDEXED", table));
           row.executeStep();) {
        if (keys.insert(row.getColumn(0).getString()).second) take(row.getColumn(0).getString(), row.getColumn(1));
      }
    } catch (const SQLite::Exception&) {
    }
    try {
      // The second walk reads keys from the index, which lies on other pages than the rows. SQLite
      // names it after the table: sqlite_autoindex_preferences_1 for `preferences`.
      for (SQLite::Statement row(database,
                                 fmt::format("SELECT key FROM {} INDEXED BY sqlite_autoindex_{}_1", table, table));
           row.executeStep();) {
        const std::string key = row.getColumn(0).getString();
        if (keys.contains(key)) continue;
        // Each missing key is looked up on its own, so a row on a damaged page fails alone and the
        // walk moves on to the next key.
        try {
          SQLite::Statement value(database, fmt::format("SELECT value FROM {} WHERE key = ?", table));
          value.bind(1, key);
          // The key is counted as found once its value has been read, and `insert` keeps a key
          // that the index yields twice from being taken twice.
          if (value.executeStep() && keys.insert(key).second) take(key, value.getColumn(0));
        } catch (const SQLite::Exception&) {
        }
      }
    } catch (const SQLite::Exception&) {
    }
  };
  try {
    // Without `OPEN_CREATE`, a file that is missing raises an error here instead of becoming an
    // empty database.
    SQLite::Database database(file.string(), SQLite::OPEN_READWRITE);
    database.exec("PRAGMA locking_mode = EXCLUSIVE");
    rescue(database, "preferences", [&](const std::string& key, const SQLite::Column& value) {
      if (!value.isNull()) salvage.preferences.emplace_back(key, ReadPreference(value));
    });
    rescue(database, "encrypted", [&](const std::string& key, const SQLite::Column& value) {
      if (!value.isNull()) salvage.encrypted.emplace_back(key, value.getString());
    });
  } catch (const SQLite::Exception&) {
    // Nothing reads.
  }
  return salvage;
}

// An ordinary start passes an empty salvage and returns at once. Rescued values go through `Set`,
// which marks them as changed: the new database holds none of them, so the next save has to write
// them all.
void Storage::Restore(const Salvage& salvage) {
  if (salvage.preferences.empty() && salvage.encrypted.empty()) return;
  for (const auto& [key, value] : salvage.preferences) _preferences.Set(key, value);
  for (const auto& [key, sealed] : salvage.encrypted) {
    if (auto text = _cipher.Open(key, sealed)) {
      _encrypted.Set(key, std::move(*text));
    } else {
      SetEntryAside(key, sealed);
    }
  }
  ReportDamage(Notice("{0} of its entries could still be read and were kept",
                      {std::to_string(salvage.preferences.size() + salvage.encrypted.size())}));
}

void Storage::CheckAgainstMarker() {
  const Result<std::string> marker = ReadFile(_marker);
  // A marker that is missing or holds no number counts as 0 and raises no notice.
  const std::int64_t marked = marker ? ParseNumber<std::int64_t>(Trim(*marker)).value_or(0) : 0;
  // A database ahead of its marker is normal, since the marker is written after the commit and a
  // crash may fall in between. A marker ahead means lost saves: marker 12 and generation 9 are
  // told as 3 saves back. Generation 0 means that the database has no save at all.
  if (marked <= _generation) return;
  ReportDamage(_generation == 0
                   ? Notice("The save on this device was lost: it holds nothing of the last one")
                   : Notice("The save on this device went back {0} saves", {std::to_string(marked - _generation)}));
}

// The notice goes three ways: to `_damage` for this run's report, to `_damageToWrite` for the
// database, and, translated, to the log and `Problems`.
void Storage::ReportDamage(std::string notice) {
  _lostSomeSave = true;
  _damage.push_back(notice);
  _damageToWrite.push_back(notice);
  Report(Told(notice));
}

std::vector<std::string> Storage::DamageReport() const {
  std::vector<std::string> report;
  for (const std::string& notice : _damage) report.push_back(Told(notice));
  return report;
}

// The flag outlives a refused save, so the dismissal is written by a later one. `LostSomeSave`
// stays as it is, because seeing a report and making up for the loss are recorded separately.
void Storage::DismissDamageReport() {
  if (_damage.empty()) return;
  _damage.clear();
  _damageDismissed = true;
  Save();
}

// Does not save by itself. The flag counts as a change, so the note goes to disk in the same
// transaction as whatever its caller saves next.
void Storage::NoteLoss() {
  _lostSomeSave = false;
  _lossNoted = true;
}

void Storage::Load(const std::filesystem::path& file) {
  _database = std::make_unique<SQLite::Database>(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
  // SQLite opens a write-protected file for reading even when asked for writing. The code is not
  // one that `MeansDamage` accepts, so the file is refused but stays in place.
  if (sqlite3_db_readonly(_database->getHandle(), "main")) throw SQLite::Exception("it is read-only", SQLITE_READONLY);
  _database->exec(kSchema);
  // The check answers with the single row "ok" or with what it found; 1 stops it at the first
  // finding. Throwing `SQLITE_CORRUPT` sends a failed check down the same path as damage that
  // SQLite meets by itself.
  if (_database->execAndGet("PRAGMA integrity_check(1)").getString() != "ok") {
    throw SQLite::Exception("it fails its integrity check", SQLITE_CORRUPT);
  }
  // The table is empty before the first save, and `coalesce` turns the null of `max` into 0.
  _generation = _database->execAndGet("SELECT coalesce(max(value), 0) FROM generation").getInt64();
  for (SQLite::Statement row(*_database, "SELECT report, seen, noted FROM damage_reports"); row.executeStep();) {
    if (row.getColumn(1).getInt() == 0) _damage.push_back(row.getColumn(0).getString());
    if (row.getColumn(2).getInt() == 0) _lostSomeSave = true;
  }

  for (SQLite::Statement row(*_database, "SELECT key, value FROM preferences"); row.executeStep();) {
    // Written past `Set`, since a value just read equals the disk and must not be marked as
    // changed.
    _preferences._values[row.getColumn(0).getString()] = ReadPreference(row.getColumn(1));
  }
  for (SQLite::Statement row(*_database, "SELECT key, value FROM encrypted"); row.executeStep();) {
    const std::string key = row.getColumn(0).getString();
    if (row.getColumn(1).isNull()) {
      _encrypted._values[key] = StoreEntries::Lost();
    } else if (auto text = _cipher.Open(key, row.getColumn(1).getString())) {
      _encrypted._values[key] = std::move(*text);
    } else {
      // Goes through `Set`, unlike the entries that open: the loss is a change, and the next save
      // replaces the row's bytes with null after copying them to `set_aside`.
      SetEntryAside(key, row.getColumn(1).getString());
    }
  }
}

Result<> Storage::SetFileAside(const std::filesystem::path& file, std::string_view reason) {
  std::error_code error;
  std::string place;
  // Looks for the first free number, so earlier copies are not overwritten: with save.db.damaged-1
  // present, the file becomes save.db.damaged-2. The empty `place` forces the first round.
  for (int number = 1; place.empty() || std::filesystem::exists(place, error); ++number) {
    place = fmt::format("{}.damaged-{}", file.string(), number);
  }
  // A database's log belongs to it, and must not be played into its successor.
  std::filesystem::rename(file.string() + "-wal", place + "-wal", error);
  // Overwrites the `error` of the log's move, which is no failure when there was no log. What
  // decides is whether the file itself could be moved.
  std::filesystem::rename(file, place, error);
  if (error) return Fail("{} is damaged ({}) and cannot be moved: {}", file.string(), reason, error.message());
  ReportDamage(Notice("{0} is damaged ({1}) and was kept as {2}", {file.filename().string(), std::string(reason),
                                                                   std::filesystem::path(place).filename().string()}));
  return {};
}

void Storage::SetEntryAside(std::string_view key, std::string sealed) {
  _toSetAside.push_back({std::string(key), std::move(sealed)});
  _encrypted.Set(key, StoreEntries::Lost());
  ReportDamage(Notice("The saved entry \"{0}\" is damaged and was set aside", {std::string(key)}));
}

// `_toSetAside` needs no test of its own, as `SetEntryAside` fills it together with
// `_damageToWrite`.
bool Storage::HasChanges() const {
  return !_preferences._changed.empty() || !_encrypted._changed.empty() || !_damageToWrite.empty() ||
         _damageDismissed || _lossNoted;
}

bool Storage::Save() {
  // Inside a `StorageTransaction` the save is only remembered and reported as successful. The
  // outermost transaction runs it when it ends, and its result then shows in `FailedSaves` and
  // `Problems`.
  _saveWanted = _openTransactions > 0;
  if (_saveWanted || !HasChanges()) return true;
  try {
    // A `Storage` made without `Open` has no database. Its save writes nothing, yet clears the
    // marks and runs the waiting callbacks as if it had.
    if (_database) WriteChanges();
  } catch (const SQLite::Exception& exception) {
    ++_failedSaves;
    // The player is told once, until a save works again; the file's name is enough.
    if (!std::exchange(_refusing, true)) {
      Report(Translated("Cannot save to {0}: {1}",
                        {std::filesystem::path(_database->getFilename()).filename().string(), exception.what()}));
    }
    return false;
  }
  _refusing = false;
  // Reached only when no exception came, so a refused save keeps its marks and the next one writes
  // the same changes again, along with newer ones.
  _preferences._changed.clear();
  _encrypted._changed.clear();
  _toSetAside.clear();
  _damageToWrite.clear();
  _damageDismissed = _lossNoted = false;
  if (_database) MoveMarker();
  // The list is emptied before its callbacks run, so one that calls `WhenSaved` or `Save` does not
  // alter the list being walked.
  for (const std::function<void()>& then : std::exchange(_whenSaved, {})) then();
  return true;
}

void Storage::WhenSaved(std::function<void()> then) {
  if (!HasChanges()) return then();
  _whenSaved.push_back(std::move(then));
}

void Storage::WriteChanges() {
  const auto write = [&](std::string_view table, const StoreEntries& entries, const auto& bindValue) {
    // A key is written as it stands now, however often it changed: set and then deleted, it gets
    // one `DELETE`.
    for (const std::string& key : entries._changed) {
      const bool present = entries._values.contains(key);
      SQLite::Statement statement(*_database, present ? fmt::format("REPLACE INTO {} VALUES (?, ?)", table)
                                                      : fmt::format("DELETE FROM {} WHERE key = ?", table));
      statement.bind(1, key);
      // Binds nothing when the key was deleted, where the statement has no second place, or when
      // the value is `Lost`. In the latter case SQLite stores null for the unbound place.
      bindValue(statement, key);
      statement.exec();
    }
  };

  // Rolls back when it is destroyed without a commit, so an exception in any step below leaves the
  // disk at the previous save.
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
  for (const std::string& report : _damageToWrite) {
    SQLite::Statement statement(*_database, "INSERT INTO damage_reports (report) VALUES (?)");
    statement.bind(1, report);
    statement.exec();
  }
  // Runs after the inserts, so a notice dismissed before it was first written is marked as well. A
  // report is deleted once it has been both seen and noted.
  if (_damageDismissed) _database->exec("UPDATE damage_reports SET seen = 1");
  if (_lossNoted) _database->exec("UPDATE damage_reports SET noted = 1");
  _database->exec("DELETE FROM damage_reports WHERE seen AND noted");
  // Keeps the table at one row, the number of this save, committed together with the data it
  // counts.
  _database->exec("DELETE FROM generation");
  SQLite::Statement generation(*_database, "INSERT INTO generation VALUES (?)");
  generation.bind(1, static_cast<std::int64_t>(_generation + 1));
  generation.exec();
  transaction.commit();
  // Moves on after the commit, so a failed save does not use up a number and `MoveMarker` writes
  // one that the database holds.
  ++_generation;
}

void Storage::MoveMarker() {
  // The marker speaks of the save before the main file holds it: a log lost in between is told, never taken for the
  // whole save.
  if (const Result<> written = WriteFile(_marker, std::to_string(_generation)); !written) {
    LogWarning("{}", written.error().message);
  }
  try {
    // `TRUNCATE` brings the log into the main file and empties it. The data is already committed
    // here, so a failure is worth a warning but does not undo the save.
    _database->exec("PRAGMA wal_checkpoint(TRUNCATE)");
  } catch (const SQLite::Exception& exception) {
    LogWarning("Cannot move the save into {}: {}", _database->getFilename(), exception.what());
  }
}

void Storage::Report(std::string problem) {
  // A problem already listed is neither logged nor listed again until `ClearProblems` empties the
  // list.
  if (std::ranges::count(_problems, problem)) return;
  LogError("{}", problem);
  _problems.push_back(std::move(problem));
}

}  // namespace pitwall
