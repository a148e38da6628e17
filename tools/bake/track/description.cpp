/*
 * Reads a track's JSON and refuses it at the first value that is missing, of the wrong kind or out
 * of range. Whether the corners fit together is not decided here but when the centre line is laid.
 */
#include "bake/track/description.h"

#include <nlohmann/json.hpp>

#include "engine/core/enum_names.h"
#include "engine/core/json.h"

namespace pitwall {
namespace {

constexpr float kFarthestPoint = 2000;

template <class Number>
Result<> ReadNumber(const Json& file, const char* key, Number min, Number max, Number& value) {
  // A missing key becomes null and so fails the same test as a value of the wrong kind.
  const Json number = file.value(key, Json());
  const bool fits = std::is_integral_v<Number> ? number.is_number_integer() : number.is_number();
  // The limits are tested on the JSON number, before a huge value could be cut down to `Number`.
  if (!fits || number < min || number > max) return Fail("\"{}\" must be a number from {} to {}", key, min, max);
  value = number.get<Number>();
  return {};
}

// Callers can't tell a missing key from a value that is not a text.
std::string TextOf(const Json& file, const char* key) {
  const Json text = file.value(key, Json());
  return text.is_string() ? text.get<std::string>() : "";
}

Result<> ReadPoints(const Json& list, std::vector<TrackDescription::Point>& points) {
  if (!list.is_array() || list.size() < 3) return Fail("\"corners\" must list three corners or more");
  // Covers the radius too, but only its size: a negative one passes here and is refused when the
  // corners are rounded off.
  const auto inRange = [](const Json& value) {
    return value.is_number() && std::abs(value.get<double>()) <= kFarthestPoint;
  };
  for (const Json& point : list) {
    if (!point.is_array() || point.size() != 3 || !std::all_of(point.begin(), point.end(), inRange)) {
      // Each accepted corner is appended, so the size plus one is the number of the corner at
      // hand.
      return Fail("corner {} must be [x, z, radius], each within {}", points.size() + 1, kFarthestPoint);
    }
    points.push_back({{point[0].get<float>(), 0, point[1].get<float>()}, point[2].get<float>()});
  }
  return {};
}

}  // namespace

Result<TrackDescription> ReadTrackDescription(std::string_view text) {
  const Result<Json> parsed = ParseJson(text);
  PITWALL_TRY(parsed);
  const Json& file = *parsed;
  // Looking up a key with value() needs an object, so this comes before all reads.
  if (!file.is_object()) return Fail("a track is a JSON object");

  TrackDescription track;
  track.name = TextOf(file, "name");
  if (track.name.empty() || track.name.find_first_of("<>&\"") != std::string::npos) {
    return Fail("\"name\" must be a text without <, >, & or quotes");
  }
  const auto theme = ParseEnum<TrackTheme>(TextOf(file, "theme"));
  if (!theme) return Fail("there is no theme \"{}\"", TextOf(file, "theme"));
  track.theme = *theme;

  const std::string side = TextOf(file, "pitSide");
  if (side != "left" && side != "right") return Fail(R"("pitSide" must be "left" or "right")");
  // The sign multiplies lateral offsets, which are positive to the right.
  track.pitSide = side == "left" ? -1 : 1;
  const std::string lane = TextOf(file, "pitLane");
  if (lane != "short" && lane != "long") return Fail(R"("pitLane" must be "short" or "long")");
  track.pitIsShort = lane == "short";

  // The type of the limits picks the test: laps must be whole, so 5.0 is refused.
  PITWALL_TRY(ReadNumber(file, "laps", 3, 99, track.laps));
  PITWALL_TRY(ReadNumber(file, "chanceRain", 0.0f, 0.9f, track.chanceRain));
  PITWALL_TRY(ReadNumber(file, "width", 13.0f, 20.0f, track.width));
  PITWALL_TRY(ReadPoints(file.value("corners", Json()), track.points));
  return track;
}

}  // namespace pitwall
