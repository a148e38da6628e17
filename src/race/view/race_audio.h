#pragma once

#include <memory>

#include "engine/audio/audio_source.h"
#include "race/sim/race_partners.h"

namespace pitwall {

class BackgroundMusicManager;
class DriverAI;
class RaceManager;
class RacingAI;

/// The sound of a track scene: engine loops while cars move, the start signal, the radio blip, and the music turned
/// down for the session.
class RaceAudioManager : public Component, public RaceListener {
 public:
  /// A car faster than this counts as moving.
  static constexpr float kMovingSpeed = 0.08f;
  static constexpr int kPackSize = 5;

  static void Describe(TypeInfo& type);

  float softMusicVolume = 0.5f;
  std::shared_ptr<const AudioClip> clipStart, clipCrowd, clipDriverComm;
  /// The engine of one car and of a pack, both looping.
  Ref<AudioSource> audio1;
  Ref<AudioSource> audioMulti;
  /// Cars moving this frame.
  int activeCars = 0;

  void OnStartQualiSession() override {}
  void OnFlybyDone() override { SetMusicVolume(softMusicVolume); }
  void OnStartRaceSession() override { SetMusicVolume(softMusicVolume); }
  void OnStartRace() override;
  void OnRaceCompleted() override { SetMusicVolume(1); }
  /// The music may play again once the track is left.
  void OnRaceLeft() override;
  void OnDriverMessage(RacingAI* ai);
  void OnDriverConfirm(DriverAI* driver);

 private:
  void OnCreate() override;
  void Update() override;
  void SetMusicVolume(float volume) const;

  Ref<AudioSource> audioS;
  Ref<BackgroundMusicManager> _bm;
  RaceManager* _rm = nullptr;
};

}  // namespace pitwall
