#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace pitwall {

/// Where spatial sounds are heard from. A scene without one hears from its main camera.
class AudioListener : public Component {};

/// Plays its clip, and one-shots on top. Changes to its fields are heard from the end of the frame. The time scale
/// does not touch it.
class AudioSource : public Component {
 public:
  static void Describe(TypeInfo& type);

  /// What the next `Play` plays.
  std::shared_ptr<const AudioClip> clip;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool mute = false;
  bool playOnEnable = false;

  /// Comes from its object's side, and falls with the distance: from full at `minDistance` to none at `maxDistance`.
  bool spatial = false;
  float minDistance = 10;
  float maxDistance = 500;

  /// From the beginning. A source that is not live plays nothing.
  void Play();
  /// It plays to its end even when the source goes, so a click is not cut short by the scene change that it causes.
  void PlayOneShot(std::shared_ptr<const AudioClip> sound, float volumeScale = 1);
  /// One-shots too.
  void Stop();
  bool IsPlaying() const;

  /// Left and right, as the listener would hear it now.
  Vec2 Gain() const;

  Result<> Validate() const override;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace pitwall
