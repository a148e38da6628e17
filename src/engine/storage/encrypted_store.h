#pragma once

#include <string>
#include <string_view>

#include "engine/core/slots.h"
#include "engine/storage/storage.h"

namespace pitwall {

/// Texts that outlive the process and that nobody should read or change on the disk: `Slot<EncryptedStore>()`.
class EncryptedStore {
 public:
  std::string GetString(std::string_view key, std::string_view fallback = {}) const {
    const auto* text = _entries.Find<std::string>(key);
    return text ? *text : std::string(fallback);
  }
  void SetString(std::string_view key, std::string_view value) { _entries.Set(key, std::string(value)); }

  bool Has(std::string_view key) const { return _entries.Has(key); }
  void Delete(std::string_view key) { _entries.Delete(key); }
  void DeleteAll() { _entries.DeleteAll(); }

  /// For an entry that its owner cannot make sense of: keeps a copy, reports it, and leaves the key without a value.
  void SetAside(std::string_view key) {
    if (Has(key)) _storage.SetEntryAside(key, _storage._cipher.Seal(key, GetString(key)));
  }
  /// Whether the key lacks its value because that was damaged, in this run or an earlier one. Ends with a write or a
  /// deletion.
  bool WasSetAside(std::string_view key) const { return _entries.Find<StoreEntries::Lost>(key); }

  /// See `Storage::Save`.
  bool Save() { return _storage.Save(); }

 private:
  Storage& _storage = Slot<Storage>();
  StoreEntries& _entries = _storage._encrypted;
};

}  // namespace pitwall
