/*
 * Gives typed access to the preference entries that `Storage` holds in memory. Writes and
 * deletions change that memory and mark the key, and the next `Save` carries them to the disk.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/core/slots.h"
#include "engine/storage/storage.h"

namespace pitwall {

/// Small values that outlive the process: `Slot<Preferences>()`. A value read as another type than it has is absent.
class Preferences {
 public:
  int GetInt(std::string_view key, int fallback = 0) const { return Get(key, fallback); }
  float GetFloat(std::string_view key, float fallback = 0) const { return Get(key, fallback); }
  std::string GetString(std::string_view key, std::string_view fallback = {}) const {
    return Get(key, std::string(fallback));
  }

  void SetInt(std::string_view key, int value) { _entries.Set(key, value); }
  void SetFloat(std::string_view key, float value) { _entries.Set(key, value); }
  void SetString(std::string_view key, std::string_view value) { _entries.Set(key, std::string(value)); }

  bool Has(std::string_view key) const { return _entries.Has(key); }
  void Delete(std::string_view key) { _entries.Delete(key); }
  void DeleteAll() { _entries.DeleteAll(); }

  /// See `Storage::Save`.
  bool Save() { return _storage.Save(); }

 private:
  template <class T>
  T Get(std::string_view key, T fallback) const {
    // The type must match exactly: after `SetInt("volume", 3)`, `GetFloat("volume", 1)` finds no
    // float and returns 1.
    const T* value = _entries.Find<T>(key);
    return value ? *value : fallback;
  }

  Storage& _storage = Slot<Storage>();
  // Initialised from `_storage`, so it has to stay declared after it.
  StoreEntries& _entries = _storage._preferences;
};

}  // namespace pitwall
