/*
 * Keeps the sounding voices on the game's own time and passes them to the speaker, if one is open.
 * A source adds a voice through `Start`; `Advance` then moves it along, takes fresh settings from
 * its source and drops it once it has ended. `_voices` and `_origins` share their indices, so
 * `Start` and `Remove` must change both together.
 */
#include "engine/audio/audio.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"

namespace pitwall {
namespace {

/// Beyond this many voices, further one-shots are dropped.
constexpr std::size_t kMostVoices = 32;
constexpr float kHighestPitch = 4;

}  // namespace

void Audio::OpenSpeaker() {
  Result<std::unique_ptr<Speaker>> speaker = Speaker::Open();
  if (!speaker) return LogInfo("Playing without sound: {}", speaker.error().message);
  _speaker = *std::move(speaker);
}

void Audio::SetSuspended(bool suspended) {
  if (_speaker) _speaker->SetSuspended(suspended);
}

void Audio::Advance(float realSeconds) {
  // Goes backwards, because `Remove` shifts down only the entries behind `i`, which have had their
  // turn.
  for (std::size_t i = _voices.size(); i-- > 0;) {
    Voice& voice = _voices[i];
    Origin& origin = _origins[i];
    // The time before a voice began does not count, or a slow frame would swallow a short sound.
    if (std::exchange(origin.heard, true)) voice.position += realSeconds * voice.pitch;

    if (const AudioSource* source = origin.source) {
      origin.gain = source->Gain() * origin.volume;
      origin.pitch = source->pitch > 0 ? std::min(source->pitch, kHighestPitch) : 0;
      voice.loop = source->loop && !origin.oneShot;
    }
    voice.gain = origin.gain * Clamp01(listenerVolume);
    // A pitch of 0 stops the position from the next frame on, and the mixer fades the voice out.
    voice.pitch = listenerPaused ? 0 : origin.pitch;

    // At 2.5 s in a clip of 2 s this gives 0.5 s, so a loop never meets the end test below.
    if (voice.loop) voice.position = std::fmod(voice.position, voice.clip->Length());
    if (voice.position >= voice.clip->Length() || (!origin.source && !origin.oneShot)) Remove(i);
  }
  if (_speaker) _speaker->SetVoices(_voices);
}

void Audio::Start(std::shared_ptr<const AudioClip> clip, Origin origin) {
  // Only one-shots are dropped: with 32 voices sounding, `AudioSource::Play` still adds a 33rd.
  if (origin.oneShot && _voices.size() >= kMostVoices) return;
  _voices.push_back({.id = ++_lastId, .clip = std::move(clip)});
  _origins.push_back(std::move(origin));
}

void Audio::Stop(const AudioSource& source, bool oneShotsToo) {
  for (std::size_t i = _origins.size(); i-- > 0;) {
    if (_origins[i].source == &source && (oneShotsToo || !_origins[i].oneShot)) Remove(i);
  }
}

bool Audio::IsPlaying(const AudioSource& source) const {
  return std::ranges::any_of(_origins, [&](const Origin& origin) { return origin.source == &source; });
}

void Audio::Remove(std::size_t index) {
  _voices.erase(_voices.begin() + index);
  _origins.erase(_origins.begin() + index);
}

}  // namespace pitwall
