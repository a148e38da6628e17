/*
 * Checks names and JSON on the way in and keeps players' data in the database, with one row per
 * entity or attribute. Global entities have two layers: the files read once by the constructor,
 * and rows in the database that take precedence over them. Bad input and a player's full quota end
 * in a `Refusal`, which also undoes the transaction around a write.
 */
#include "backend/records.h"

#include <fmt/format.h>

#include "backend/input.h"
#include "backend/refusal.h"
#include "backend/static_files.h"

namespace pitwall::backend {
namespace {

/// Of entities, and of attributes.
constexpr int kMostPerPlayer = 32;

// Expects the count after the insertion, hence the strict comparison: 32 rows pass, and a 33rd
// throws and is rolled back.
void RequireRoom(const std::optional<std::string>& count) {
  if (std::stoi(count.value()) > kMostPerPlayer) {
    throw Refusal(reason::kTooLarge, fmt::format("A player has at most {} of these", kMostPerPlayer));
  }
}

}  // namespace

Records::Records(Database& database, const std::filesystem::path& globalsFolder) : _database(database) {
  if (!std::filesystem::is_directory(globalsFolder)) return;
  for (const std::filesystem::path& file : std::filesystem::directory_iterator(globalsFolder)) {
    if (file.extension() != ".json") continue;
    try {
      RequireName(file.stem().string());
      // A file that cannot be read counts as empty text, which is no JSON object, so it stops the
      // start instead of being passed over.
      RequireJsonObject(_shippedGlobals[file.stem()] = ReadWholeFile(file).value_or(""));
    } catch (const Refusal& refusal) {
      // At start there is no request to refuse, so the error becomes a plain one that names the
      // file.
      throw std::runtime_error(fmt::format("{}: {}", file.string(), refusal.what()));
    }
  }
}

std::optional<std::string> Records::ReadEntity(const std::string& profile, const std::string& type) {
  RequireName(type);
  return _database.Value("SELECT data FROM entities WHERE profile = ? AND type = ?", profile, type);
}

void Records::WriteEntity(const std::string& profile, const std::string& type, const std::string& data) {
  RequireName(type);
  RequireJsonObject(data);
  // Counting after the write lets a player with 32 entities still overwrite one of them, because
  // an update adds no row. Counting first would need to tell the two cases apart.
  _database.Transact([&] {
    _database.Run("INSERT INTO entities VALUES (?, ?, ?) ON CONFLICT DO UPDATE SET data = excluded.data", profile, type,
                  data);
    RequireRoom(_database.Value("SELECT count(*) FROM entities WHERE profile = ?", profile));
  });
}

Attributes Records::ReadAttributes(const std::string& profile) {
  Attributes attributes;
  for (const auto& row : _database.Run("SELECT name, value FROM attributes WHERE profile = ?", profile)) {
    attributes[row[0]] = row[1];
  }
  return attributes;
}

void Records::WriteAttributes(const std::string& profile, const Attributes& attributes) {
  // One transaction around the loop makes the write all or nothing: a bad name or one attribute
  // too many also undoes those before it.
  _database.Transact([&] {
    for (const auto& [name, value] : attributes) {
      RequireName(name);
      _database.Run("INSERT INTO attributes VALUES (?, ?, ?) ON CONFLICT DO UPDATE SET value = excluded.value", profile,
                    name, value);
      RequireRoom(_database.Value("SELECT count(*) FROM attributes WHERE profile = ?", profile));
    }
  });
}

std::string Records::Name(const std::string& profile) {
  return _database.Value("SELECT name FROM profiles WHERE id = ?", profile).value_or("");
}

void Records::SetName(const std::string& profile, const std::string& name) {
  // The last condition spares a write when the name stays the same. An unknown profile changes no
  // row and raises no error.
  _database.Run("UPDATE profiles SET name = ?1 WHERE id = ?2 AND name != ?1", name, profile);
}

std::string Records::ReadGlobal(const std::string& id) {
  RequireName(id);
  // A written entity hides the shipped one of the same id, and the shipped text stays in memory
  // unchanged.
  if (auto written = _database.Value("SELECT data FROM globals WHERE id = ?", id)) return *written;
  const auto shipped = _shippedGlobals.find(id);
  if (shipped == _shippedGlobals.end())
    throw Refusal(reason::kNotFound, fmt::format("There is no global entity \"{}\"", id));
  return shipped->second;
}

void Records::WriteGlobal(const std::string& id, const std::string& data) {
  RequireName(id);
  RequireJsonObject(data);
  _database.Run("REPLACE INTO globals VALUES (?, ?)", id, data);
}

}  // namespace pitwall::backend
