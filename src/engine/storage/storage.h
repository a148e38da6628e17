#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/result.h"
#include "engine/core/slots.h"
#include "engine/core/string_map.h"
#include "engine/storage/cipher.h"

namespace SQLite {
class Database;
}

namespace pitwall {

/// The entries of one store, all in memory, and which of them differ from the disk.
class StoreEntries {
 public:
  /// Stands in the place of an entry that was damaged, until the key is written or deleted.
  struct Lost {
    bool operator==(const Lost&) const = default;
  };
  using Value = std::variant<Lost, int, float, std::string>;

  /// Null when the entry is absent or of another type.
  template <class T>
  const T* Find(std::string_view key) const {
    return std::get_if<T>(Lookup(_values, key));
  }
  bool Has(std::string_view key) const { return _values.contains(key) && !Find<Lost>(key); }
  void Set(std::string_view key, Value value);
  void Delete(std::string_view key);
  void DeleteAll();

 private:
  friend class Storage;

  StringMap<Value> _values;
  std::set<std::string> _changed;
};

/// The database behind `Preferences` and `EncryptedStore`. A save writes the changes of both in one transaction, so
/// the disk always holds a state that the game really was in.
class Storage {
 public:
  /// Keeps nothing beyond its own life.
  Storage();
  /// What is damaged is set aside and named in `Problems`; a folder that cannot be used is an error.
  static Result<std::unique_ptr<Storage>> Open(const std::filesystem::path& folder);
  /// Saves.
  ~Storage();

  /// False when the disk refused, and the next save tries again. The first refusal after a save that worked is logged
  /// and added to `Problems`.
  bool Save();
  /// Runs `then` once everything changed until now is on disk: at once if it is, else after the save that writes it.
  /// A save that the disk refuses keeps it waiting for the next one.
  void WhenSaved(std::function<void()> then);

  /// How many saves the disk has refused in this run.
  int FailedSaves() const { return _failedSaves; }

  /// What the player should be told: data that was damaged, saves that failed.
  const std::vector<std::string>& Problems() const { return _problems; }
  void ClearProblems() { _problems.clear(); }

  /// What was damaged or lost on the disk, in the player's language, kept there until the player has seen it. Names
  /// no folder.
  std::vector<std::string> DamageReport() const;
  void DismissDamageReport();
  /// Some of what was saved may be gone, or older than it was: until `NoteLoss`, whether the player has seen the
  /// report or not.
  bool LostSomeSave() const { return _lostSomeSave; }
  /// For the owner of the data, which has made up for the loss in what it saves beside it.
  void NoteLoss();

 private:
  friend class EncryptedStore;
  friend class Preferences;
  friend class StorageTransaction;

  struct SetAsideEntry {
    std::string key;
    std::string bytes;
  };
  /// What still reads in a damaged database.
  struct Salvage {
    std::vector<std::pair<std::string, StoreEntries::Value>> preferences;
    std::vector<std::pair<std::string, std::string>> encrypted;
  };

  Result<> OpenKey(const std::filesystem::path& file);
  Result<> OpenDatabase(const std::filesystem::path& file);
  void Load(const std::filesystem::path& file);
  static Salvage Rescue(const std::filesystem::path& file);
  void Restore(const Salvage& salvage);
  /// Compares the database with the marker beside it, which every save moves on.
  void CheckAgainstMarker();
  /// `notice` as `Notice` makes it.
  void ReportDamage(std::string notice);
  void MoveMarker();
  Result<> SetFileAside(const std::filesystem::path& file, std::string_view reason);
  void SetEntryAside(std::string_view key, std::string sealed);
  bool HasChanges() const;
  void WriteChanges();
  void Report(std::string problem);

  std::unique_ptr<SQLite::Database> _database;
  std::filesystem::path _marker;
  std::int64_t _generation = 0;
  /// Kept in the database until dismissed.
  std::vector<std::string> _damage;
  std::vector<std::string> _damageToWrite;
  bool _damageDismissed = false;
  bool _lostSomeSave = false;
  bool _lossNoted = false;
  Cipher _cipher;
  StoreEntries _preferences;
  StoreEntries _encrypted;
  std::vector<SetAsideEntry> _toSetAside;
  std::vector<std::string> _problems;
  std::vector<std::function<void()>> _whenSaved;
  int _failedSaves = 0;
  /// Since the last save that worked: the refusals after it are told as one.
  bool _refusing = false;
  int _openTransactions = 0;
  bool _saveWanted = false;
};

/// Makes one save of all that are asked for while it lives. May be nested; must not live across a frame.
class StorageTransaction {
 public:
  StorageTransaction() { ++_storage._openTransactions; }
  ~StorageTransaction() {
    if (--_storage._openTransactions == 0 && _storage._saveWanted) _storage.Save();
  }
  StorageTransaction(const StorageTransaction&) = delete;
  StorageTransaction& operator=(const StorageTransaction&) = delete;

 private:
  Storage& _storage = Slot<Storage>();
};

}  // namespace pitwall
