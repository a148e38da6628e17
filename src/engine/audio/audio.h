#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/audio/speaker.h"
#include "engine/scene/ref.h"

namespace pitwall {

class AudioSource;

/// Everything that sounds. What plays, and for how long, goes by the frames' real time and never by the device, so a
/// run is the same without one. `Slot<Audio>()`.
class Audio {
 public:
  /// Of all sound, from 0 to 1.
  float listenerVolume = 1;
  /// Holds every sound where it is.
  bool listenerPaused = false;

  /// Until this is called, and where it fails, the game plays in silence.
  void OpenSpeaker();
  /// While the application is in the background.
  void SetSuspended(bool suspended);

  /// Once a frame.
  void Advance(float realSeconds);
  /// What is sounding, with gain and pitch as of the last frame.
  std::span<const Voice> Voices() const { return _voices; }

 private:
  friend class AudioSource;

  /// What a voice takes its settings from. A one-shot that outlives its source keeps the last ones.
  struct Origin {
    Ref<const AudioSource> source;
    bool oneShot = false;
    float volume = 1;
    Vec2 gain{1};
    float pitch = 1;
    bool heard = false;
  };

  void Start(std::shared_ptr<const AudioClip> clip, Origin origin);
  void Stop(const AudioSource& source, bool oneShotsToo);
  bool IsPlaying(const AudioSource& source) const;
  void Remove(std::size_t index);

  /// Side by side.
  std::vector<Voice> _voices;
  std::vector<Origin> _origins;
  std::uint64_t _lastId = 0;
  std::unique_ptr<Speaker> _speaker;
};

}  // namespace pitwall
