#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/color.h"

namespace pitwall {

class Texture;

/// A channel of the palette is its byte divided by 256.
constexpr Color PaletteColor(int red, int green, int blue) { return {red / 256.0f, green / 256.0f, blue / 256.0f, 1}; }

/// What every screen shares: the palette, the teams' colours, race times and portraits.
struct UIUtil {
  /// Men have the portrait ids 1 to 1999, women -1 to -499.
  static constexpr int NR_MALE_ICONS = 2000;
  static constexpr int NR_FEMALE_ICONS = 500;
  static constexpr int kCarStyleCount = 10;

  static constexpr Color green = PaletteColor(43, 194, 110);
  static constexpr Color red = PaletteColor(253, 115, 113);
  static constexpr Color yellow = PaletteColor(223, 188, 86);
  static constexpr Color blue = PaletteColor(77, 174, 243);
  static constexpr Color orange = PaletteColor(243, 159, 73);
  static constexpr Color purple = PaletteColor(163, 105, 188);
  static constexpr Color white = PaletteColor(231, 231, 231);
  static constexpr Color greyDark = PaletteColor(35, 37, 39);
  static constexpr Color greyLight = PaletteColor(66, 71, 79);
  static constexpr Color grey = PaletteColor(49, 51, 54);
  static constexpr Color black = PaletteColor(22, 24, 26);

  static constexpr Color carTopSpeed = PaletteColor(255, 109, 221);
  static constexpr Color carGrip = yellow;
  static constexpr Color carBreaking = orange;
  static constexpr Color carAcceleration = purple;
  static constexpr Color carTireEndurance = white;
  static constexpr Color carReliability = blue;

  /// White for a style that does not exist.
  static Color GetColorForCarStyle(std::int64_t style);
  /// The same, lightened where it could not be read as text on a dark panel.
  static Color GetColorForCarStyleTextDarkBG(std::int64_t style);

  /// `t` times `realWorldRatio` as minutes, seconds and hundredths: "01:12:34".
  static std::string GetFormattedTime(float t, float realWorldRatio, bool zeroAsDash);

  /// How much later `trailing` passed its last timing point than `leading` did; "-" when that cannot be said.
  /// A `Car` has `HasStartedRace()` and a `sectorHistory` of records with a `totalTime`.
  template <class Car>
  static std::string GetTimeGapFormatted(const Car* leading, const Car* trailing, float realTimeRatio) {
    if (!leading || !trailing || !leading->HasStartedRace() || !trailing->HasStartedRace()) return "-";
    const auto& ahead = leading->sectorHistory;
    const auto& behind = trailing->sectorHistory;
    if (behind.empty() || ahead.size() < behind.size()) return "-";
    return GetFormattedTime(behind.back().totalTime - ahead[behind.size() - 1].totalTime, realTimeRatio, true);
  }

  /// The portrait with a neutral shirt, or null when the id has none.
  static std::shared_ptr<const Texture> LoadCharacterIcon(std::int64_t id);
  /// The shirt alone, in white: tint it with a team's colour and lay it over the portrait.
  static std::shared_ptr<const Texture> LoadShirtOverlay(std::int64_t id);
  /// One draw from the game's generator.
  static int CreateRadomIconID(bool male);
  /// Always the same for the same name. The game's generator is left alone.
  static int CreateIconID(bool male, std::string_view name);
};

}  // namespace pitwall
