/*
 * Keeps one record of the environment in force and of what it fades from. `OnEnable` replaces that
 * record, and `Current` works out the blend from it whenever asked, so no update per frame is
 * needed.
 */
#include "engine/render/environment.h"

#include "engine/core/time.h"
#include "engine/scene/describe.h"

namespace pitwall {
namespace {

/// A scene that picks its weather in its first frames starts in that weather.
constexpr int kSettlingFrames = 3;

struct InForce {
  Ref<Environment> environment;
  std::optional<Atmosphere> fadingFrom;
  double since = 0;
  std::int64_t sinceFrame = 0;
};

}  // namespace

void Environment::Describe(TypeInfo& type) {
  const auto setting = [&]<class Value>(const char* name, Value Atmosphere::* member) {
    type.Field<Environment, Value>(name, member);
  };
  setting("toSun", &Atmosphere::toSun);
  setting("sunColor", &Atmosphere::sunColor);
  setting("sunStrength", &Atmosphere::sunStrength);
  setting("ambientAbove", &Atmosphere::ambientAbove);
  setting("ambientBelow", &Atmosphere::ambientBelow);
  setting("ambientStrength", &Atmosphere::ambientStrength);
  setting("fogColor", &Atmosphere::fogColor);
  setting("fogStart", &Atmosphere::fogStart);
  setting("fogEnd", &Atmosphere::fogEnd);
  setting("fogLimit", &Atmosphere::fogLimit);
  setting("skyColor", &Atmosphere::skyColor);
  setting("skyAngle", &Atmosphere::skyAngle);
  type.Field("fadeSeconds", &Environment::fadeSeconds);
}

Atmosphere Environment::Current() {
  const auto& [environment, fadingFrom, since, sinceFrame] = Slot<InForce>();
  if (!environment) return {};
  // Refers to the live component, so changes to its fields show at once.
  const Atmosphere& goal = *environment;
  // One second into a fade of 4, the blend is at 0.25.
  return fadingFrom ? Lerp(*fadingFrom, goal, (Time::Now() - since) / environment->fadeSeconds) : goal;
}

void Environment::OnEnable() {
  InForce& inForce = Slot<InForce>();
  // If the one before came in frame 10, a change up to frame 13 is immediate and one from frame 14
  // on fades.
  const bool fades = fadeSeconds > 0 && inForce.environment && Time::Frame() > inForce.sinceFrame + kSettlingFrames;
  // `Current` still reads the old record here, so a takeover in the middle of a fade starts from
  // the blend then in sight.
  inForce = {this, fades ? std::optional(Current()) : std::nullopt, Time::Now(), Time::Frame()};
}

}  // namespace pitwall
