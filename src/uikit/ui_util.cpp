/*
 * Supplies the team colours, race times and portraits that screens share. Both portrait loaders go
 * through LoadCharacter, which sees to it that the portrait archive is mounted before the lookup.
 * Both id makers go through DrawIconID and differ only in the generator they hand it: the game's
 * own, or one seeded from a name.
 */
#include "uikit/ui_util.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/slots.h"
#include "engine/core/strings.h"
#include "engine/render/texture.h"
#include "uikit/portraits.h"

namespace pitwall {
namespace {

struct StyleColors {
  Color body;
  // A table row with a single colour uses it for text as well.
  Color text = body;
};

constexpr StyleColors kStyleColors[UIUtil::kCarStyleCount] = {
    {{0, 1, 0}},
    {{1, 0, 0}},
    {{0.21875f, 0, 0.67578125f}, {0.2625f, 0.078125f, 0.8109375f}},
    {{1, 1, 0}},
    {{0, 0.55859375f, 1}},
    {{0.62109375f, 0, 0.89453125f}},
    {{1, 0.5f, 0}},
    {{0.03125f, 0.03125f, 0.03125f}, {0.375f, 0.375f, 0.375f}},
    {{0, 0.4375f, 0}, {0, 0.65625f, 0}},
    {{0.21875f, 0.21875f, 0.21875f}, {0.578125f, 0.578125f, 0.578125f}},
};

StyleColors ColorsOf(std::int64_t style) {
  // The style is signed, so both ends are checked: -1 and 10 give white.
  return style >= 0 && style < UIUtil::kCarStyleCount ? kStyleColors[style] : StyleColors{kWhite};
}

std::shared_ptr<const Texture> LoadCharacter(const std::string& path) {
  struct MountedPortraits {
    MountedPortraits() { Slot<Resources>().Mount(std::make_shared<PortraitArchive>()); }
  };
  // Asking for this slot is what mounts the archive, through the constructor above, so it has to
  // come before Exists.
  Slot<MountedPortraits>();

  auto& resources = Slot<Resources>();
  // An id without a picture gives null quietly; a picture that exists but fails to load is logged.
  if (!resources.Exists(path)) return nullptr;
  const auto texture = resources.Load<Texture>(path);
  if (!texture) LogError("{}", texture.error().message);
  return texture ? *texture : nullptr;
}

int DrawIconID(Random& random, bool male) {
  // The upper bound is left out, and a woman's draw is negated: 37 becomes -37, so men and women
  // share no id.
  return male ? random.Range(1, UIUtil::NR_MALE_ICONS) : -random.Range(1, UIUtil::NR_FEMALE_ICONS);
}

/// The sum of the name's UTF-16 code units, each times its position.
std::uint32_t SeedOf(std::string_view name) {
  std::uint32_t seed = 0;
  std::uint32_t position = 0;
  for (std::size_t offset = 0; offset < name.size();) {
    char32_t unit = DecodeUtf8(name, offset);
    if (unit > 0xFFFF) {
      // A code point above 0xFFFF counts as two units, each with its own position: U+1F600 adds
      // 0xD83D at one and 0xDE00 at the next.
      seed += (0xD800 + ((unit - 0x10000) >> 10)) * ++position;
      unit = 0xDC00 + (unit & 0x3FF);
    }
    // The position makes the order of letters matter: "AB" gives 65 + 2 * 66 = 197, "BA" 66 + 2 *
    // 65 = 196. The unsigned sum wraps on overflow.
    seed += unit * ++position;
  }
  return seed;
}

}  // namespace

Color UIUtil::GetColorForCarStyle(std::int64_t style) { return ColorsOf(style).body; }

Color UIUtil::GetColorForCarStyleTextDarkBG(std::int64_t style) { return ColorsOf(style).text; }

std::string UIUtil::GetFormattedTime(float t, float realWorldRatio, bool zeroAsDash) {
  if (t <= 0) return zeroAsDash ? "-" : "00:00:00";
  const float shown = t * realWorldRatio;
  const int seconds = Saturate(shown);
  // The fraction is first rounded to the seven digits that a float holds, or 0.29 would be cut to 28.
  const int hundredths = std::clamp(RoundToInt((double{shown} - seconds) * 1e7) / 100'000, 0, 99);
  // Minutes are not carried into hours: 3750.5 shown seconds read "62:30:50".
  return fmt::format("{:02}:{:02}:{:02}", seconds / 60, seconds % 60, hundredths);
}

std::shared_ptr<const Texture> UIUtil::LoadCharacterIcon(std::int64_t id) {
  return LoadCharacter(PortraitArchive::PortraitPath(id));
}

std::shared_ptr<const Texture> UIUtil::LoadShirtOverlay(std::int64_t id) {
  return LoadCharacter(PortraitArchive::ShirtPath(id));
}

int UIUtil::CreateRadomIconID(bool male) { return DrawIconID(Random::Game(), male); }

int UIUtil::CreateIconID(bool male, std::string_view name) {
  Random random(SeedOf(name));
  return DrawIconID(random, male);
}

}  // namespace pitwall
