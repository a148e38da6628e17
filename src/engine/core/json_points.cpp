/*
 * Reads a flat JSON list of numbers as points, and refuses the whole list if one entry is wrong.
 */
#include "engine/core/json_points.h"

#include <nlohmann/json.hpp>

namespace pitwall {

Result<std::vector<Vec3>> ReadPoints(const Json& object, const char* key) {
  constexpr double kFarthest = 1e6;
  const auto isCoordinate = [](const Json& value) {
    return value.is_number() && std::abs(value.get<double>()) < kFarthest;
  };
  const auto list = object.find(key);
  // The checks run in this order because each relies on those before it. An empty list passes and
  // gives no points.
  if (list == object.end() || !list->is_array() || list->size() % 3 != 0 ||
      !std::all_of(list->begin(), list->end(), isCoordinate)) {
    return Fail("\"{}\" must list x, y and z for each point", key);
  }
  std::vector<Vec3> points(list->size() / 3);
  // Number 7 goes to point 2 as its y, since 7 / 3 is 2 with 1 left over.
  for (std::size_t i = 0; i < list->size(); ++i) points[i / 3][i % 3] = (*list)[i].get<float>();
  return points;
}

}  // namespace pitwall
