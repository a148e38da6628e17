#pragma once

#include <memory>

#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"

namespace pitwall {

/// The music, from the boot scene to the end: the title piece first, the management loop whenever it falls silent,
/// and nothing during a race.
class BackgroundMusicManager : public Component {
 public:
  static void Describe(TypeInfo& type);

  std::shared_ptr<const AudioClip> trailer;
  std::shared_ptr<const AudioClip> management;

  /// True fades the music out, in one second of game time; false lets it start again.
  void SwitchToRacing(bool racing);
  AudioSource& Source() const { return *GetObject().Get<AudioSource>(); }

  Result<> Validate() const override;

 private:
  void Start() override;
  void Update() override;
  void Load(const std::shared_ptr<const AudioClip>& clip);
  Routine FadeOut();

  bool _racing = false;
};

}  // namespace pitwall
