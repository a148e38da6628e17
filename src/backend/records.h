#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "backend/database.h"

namespace pitwall::backend {

using Attributes = std::map<std::string, std::string>;

/// What the backend keeps for games: each player's entities, attributes and name, and the global entities.
/// An entity is the text of a JSON object, and comes back exactly as it was written.
class Records {
 public:
  /// Each `<id>.json` in `globalsFolder` is a global entity until one of that id is written.
  Records(Database& database, const std::filesystem::path& globalsFolder);

  std::optional<std::string> ReadEntity(const std::string& profile, const std::string& type);
  void WriteEntity(const std::string& profile, const std::string& type, const std::string& data);

  Attributes ReadAttributes(const std::string& profile);
  /// The player's other attributes stay.
  void WriteAttributes(const std::string& profile, const Attributes& attributes);

  std::string Name(const std::string& profile);
  void SetName(const std::string& profile, const std::string& name);

  std::string ReadGlobal(const std::string& id);
  void WriteGlobal(const std::string& id, const std::string& data);

 private:
  Database& _database;
  std::map<std::string, std::string> _shippedGlobals;
};

}  // namespace pitwall::backend
