/*
 * Plays tracks of values on an object's transform, widget or image, and fires cues along the way.
 * `OnCreate` turns a preset into ordinary tracks, so everything later deals with tracks alone.
 * `Animate` advances `_time`, lets `Show` apply the values for that moment, then fires the cues
 * passed and decides whether to finish or loop.
 */
#include "engine/ui/animation.h"

#include "engine/core/time.h"
#include "engine/scene/describe.h"
#include "engine/ui/image.h"

namespace pitwall {
namespace {

using Property = Animation::Property;
using Track = Animation::Track;

std::vector<Track> TracksOf(Animation::Preset preset) {
  const Track fade{.values = {0, 1}, .duration = 0.2f};
  const auto with = [&](Property property, float from, float to) {
    return std::vector{fade, Track{.property = property, .values = {from, to}, .duration = 0.24f}};
  };
  switch (preset) {
    case Animation::Preset::None:
      return {};
    case Animation::Preset::Fade:
      return {fade};
    case Animation::Preset::Pop:
      return with(Property::Scale, 0.96f, 1);
    case Animation::Preset::RiseIn:
      return with(Property::OffsetY, 24, 0);
    case Animation::Preset::SlideFromLeft:
      return with(Property::OffsetX, -40, 0);
    case Animation::Preset::SlideFromRight:
      return with(Property::OffsetX, 40, 0);
    case Animation::Preset::Pulse:
      return {{.values = {1, 0.4f, 1}, .duration = 1.2f, .ease = Animation::Ease::InOut}};
  }
  return {};
}

// Needs at least one value, which `Show` checks: for an empty list `spans` would wrap around. The
// values divide the duration evenly, and easing applies to each span by itself. For {1, 0.4, 1}
// over 1.2 s from 0 with `InOut`, time 0.9 gives `along` 1.5, so halfway through the second span:
// 0.7. A duration of 0 jumps from the first value to the last at `start`.
float ValueAt(const Track& track, float time) {
  const std::size_t spans = track.values.size() - 1;
  const float along = (track.duration > 0 ? Clamp01((time - track.start) / track.duration) : time >= track.start) *
                      static_cast<float>(spans);
  const std::size_t span = Saturate(along);
  // At the end `along` equals `spans`, and there is no next value to blend with. A track with a
  // single value ends here too.
  if (span >= spans) return track.values.back();
  const float t = glm::fract(along);
  const float eased = track.ease == Animation::Ease::Out     ? EaseOut(t)
                      : track.ease == Animation::Ease::InOut ? glm::smoothstep(0.0f, 1.0f, t)
                                                             : t;
  return Lerp(track.values[span], track.values[span + 1], eased);
}

void Set(Object& object, Property property, float value) {
  if (property == Property::Scale) object.SetLocalScale(Vec3(value));
  if (property == Property::ScaleX) object.SetLocalScale({value, object.LocalScale().y, object.LocalScale().z});
  if (property == Property::Rotation) object.SetLocalRotation(AngleAxis(value, kForward));
  // Without a `Widget`, opacity and offsets have no effect.
  if (Widget* widget = object.Get<Widget>()) {
    if (property == Property::Opacity) widget->opacity = value;
    if (property == Property::OffsetX) widget->offset.x = value;
    if (property == Property::OffsetY) widget->offset.y = value;
  }
  if (Image* image = property == Property::FillAmount ? object.Get<Image>() : nullptr) image->fillAmount = value;
}

}  // namespace

void Animation::Track::Describe(TypeInfo& type) {
  type.Field("target", &Track::target);
  type.Field("property", &Track::property);
  type.Field("values", &Track::values);
  type.Field("start", &Track::start);
  type.Field("duration", &Track::duration);
  type.Field("ease", &Track::ease);
}

void Animation::Cue::Describe(TypeInfo& type) {
  type.Field("time", &Cue::time);
  type.Field("onReached", &Cue::onReached);
}

void Animation::Describe(TypeInfo& type) {
  type.Field("preset", &Animation::preset);
  type.Field("track", &Animation::tracks);
  type.Field("cue", &Animation::cues);
  type.Field("playOnEnable", &Animation::playOnEnable);
  type.Field("loop", &Animation::loop);
  type.Field("realTime", &Animation::realTime);
  type.Field("onFinished", &Animation::onFinished);
  type.Action("Play", &Animation::Play);
  type.Action("Stop", &Animation::Stop);
  type.Action("Rewind", &Animation::Rewind);
}

void Animation::OnCreate() {
  // The preset becomes `None`, so a second call adds nothing. Its tracks go behind those already
  // listed, and so win over them in `Show` once both have begun.
  for (Track& track : TracksOf(std::exchange(preset, Preset::None))) tracks.push_back(std::move(track));
}

void Animation::OnEnable() {
  if (playOnEnable) Play();
}

void Animation::Play() {
  Rewind();
  // Set last, because `Rewind` stops the animation. `Rewind` has also shown the values for time 0,
  // so the object has its starting look before the first `Animate`.
  _playing = true;
}

void Animation::Rewind() {
  Stop();
  Show(_time = 0);
}

void Animation::Animate() {
  if (!_playing) return;
  const float before = _time;
  const float now = _time += realTime ? Time::RealDelta() : Time::Delta();
  Show(now);
  for (Cue& cue : cues) {
    // The range includes its start but not its end, so a cue on a frame's boundary fires once, and
    // one at 0 fires in the first frame. `now` is a copy: a cue that restarts the animation does
    // not change which others fire in this frame.
    if (cue.time >= before && cue.time < now) cue.onReached.Invoke();
  }
  // A cue may have stopped or restarted it.
  if (!_playing || _time <= Length()) return;
  // A loop starts again from 0 and drops the overshoot. The state is settled before `onFinished`,
  // so a handler may call `Play`.
  _time = 0;
  _playing = loop;
  if (!loop) onFinished.Invoke();
}

float Animation::Length() const {
  float length = 0;
  for (const Track& track : tracks) length = std::max(length, track.start + track.duration);
  for (const Cue& cue : cues) length = std::max(length, cue.time);
  return length;
}

void Animation::Show(float time) const {
  // Where several tracks move one property, those that have begun win over those still waiting.
  for (const bool begun : {false, true}) {
    for (std::size_t i = 0; i < tracks.size(); ++i) {
      // Waiting tracks run backwards, so the first listed wins among them; begun ones run
      // forwards, so the last listed wins. With A starting at 0 and B at 0.5 on one property, at
      // 0.2 A overwrites B's first value, and at 0.6 B overwrites A's.
      const Track& track = tracks[begun ? i : tracks.size() - 1 - i];
      if (track.values.empty() || begun != (time >= track.start)) continue;
      Set(track.target ? *track.target : GetObject(), track.property, ValueAt(track, time));
    }
  }
}

}  // namespace pitwall
