/*
 * Lets a scene object start and stop sounds, and works out how loud each ear hears them. The
 * voices themselves live in `Slot<Audio>()`, which knows a source by its address and asks it for
 * `Gain` again in each frame. That is how moving the object or changing its volume reaches a sound
 * that is already playing.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio.h"
#include "engine/render/camera.h"
#include "engine/scene/describe.h"
#include "engine/scene/world.h"

namespace pitwall {
namespace {

/// What the far ear loses of a sound from straight beside the listener.
constexpr float kStereoWidth = 0.7f;

const Component* Ear() {
  if (const AudioListener* listener = Find<AudioListener>()) return listener;
  return Camera::Main();
}

}  // namespace

void AudioSource::Describe(TypeInfo& type) {
  type.Field("clip", &AudioSource::clip);
  type.Field("volume", &AudioSource::volume);
  type.Field("pitch", &AudioSource::pitch);
  type.Field("loop", &AudioSource::loop);
  type.Field("mute", &AudioSource::mute);
  type.Field("playOnEnable", &AudioSource::playOnEnable);
  type.Field("spatial", &AudioSource::spatial);
  type.Field("minDistance", &AudioSource::minDistance);
  type.Field("maxDistance", &AudioSource::maxDistance);
  type.Action("Play", &AudioSource::Play);
  type.Action("Stop", &AudioSource::Stop);
}

Result<> AudioSource::Validate() const {
  // `Gain` divides by a distance of at least `minDistance`, and needs a range that is not empty.
  if (minDistance <= 0 || maxDistance <= minDistance) return Fail("expected 0 < minDistance < maxDistance");
  return {};
}

void AudioSource::OnEnable() {
  if (playOnEnable) Play();
}

// One-shots play on; `Stop` ends them as well.
void AudioSource::OnDisable() { Slot<Audio>().Stop(*this, false); }

void AudioSource::Play() {
  Slot<Audio>().Stop(*this, false);
  if (clip && IsLive()) Slot<Audio>().Start(clip, {.source = this});
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> sound, float volumeScale) {
  if (!sound || !IsLive()) return;
  // The gain is worked out here, so that the voice has one even if its source goes before the next
  // `Advance`.
  Slot<Audio>().Start(std::move(sound),
                      {.source = this, .oneShot = true, .volume = volumeScale, .gain = Gain() * volumeScale});
}

void AudioSource::Stop() { Slot<Audio>().Stop(*this, true); }

bool AudioSource::IsPlaying() const { return Slot<Audio>().IsPlaying(*this); }

Vec2 AudioSource::Gain() const {
  const float level = mute ? 0 : Clamp01(volume);
  const Component* ear = spatial ? Ear() : nullptr;
  if (!ear) return Vec2(level);

  const Vec3 offset = GetObject().Position() - ear->GetObject().Position();
  // Within `minDistance` the sound stays at full level, and a source right at the ear does not
  // divide by 0.
  const float distance = std::max(glm::length(offset), minDistance);
  // With 10 and 500 as the limits, a distance of 100 gives 0.1 * 400 / 490, about 0.08.
  const float falloff = minDistance / distance * InverseLerp(maxDistance, minDistance, distance);
  const float side = glm::dot(offset, ear->GetObject().Right()) / distance;
  // Straight to the right, `side` is 1: the left ear gets 0.3 of the level and the right ear all
  // of it.
  return level * falloff * (1.0f - kStereoWidth * Vec2(std::max(side, 0.0f), std::max(-side, 0.0f)));
}

}  // namespace pitwall
