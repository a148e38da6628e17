/*
 * Matches the engine sound to the number of moving cars, plays single clips for race events and
 * sets the volume of the background music. OnCreate looks up the audio source, the music manager
 * and the race manager; later code tests each before use, so a scene without one of them just
 * lacks that sound. Update polls the cars, while the other methods wait to be called.
 */
#include "race/view/race_audio.h"

#include "engine/core/time.h"
#include "engine/scene/describe.h"
#include "engine/scene/world.h"
#include "race/sim/car/racing_ai.h"
#include "race/sim/race_manager.h"
#include "uikit/audio/background_music_manager.h"

namespace pitwall {

void RaceAudioManager::Describe(TypeInfo& type) {
  type.Field("softMusicVolume", &RaceAudioManager::softMusicVolume);
  type.Field("clipStart", &RaceAudioManager::clipStart);
  type.Field("clipCrowd", &RaceAudioManager::clipCrowd);
  type.Field("clipDriverComm", &RaceAudioManager::clipDriverComm);
  type.Field("audio1", &RaceAudioManager::audio1);
  type.Field("audioMulti", &RaceAudioManager::audioMulti);
}

void RaceAudioManager::OnCreate() {
  audioS = GetObject().Get<AudioSource>();
  _bm = Find<BackgroundMusicManager>();
  _rm = GetObject().GetInParents<RaceManager>();
}

void RaceAudioManager::Update() {
  activeCars = 0;
  if (_rm) {
    for (const RacingAI* car : _rm->carsRacePositionSorted) activeCars += car->raw_speed > kMovingSpeed ? 1 : 0;
  }
  const bool paused = Time::Scale() == 0;
  // One to four moving cars start the single loop only; a fifth adds the pack loop on top. The
  // IsPlaying tests keep a running loop from being restarted each frame. Both loops then run on
  // until no car moves or the time scale is 0.
  if (!paused && activeCars >= 1 && audio1 && !audio1->IsPlaying()) audio1->Play();
  if (!paused && activeCars >= kPackSize && audioMulti && !audioMulti->IsPlaying()) audioMulti->Play();
  if (activeCars == 0 || paused) {
    for (AudioSource* loop : {audio1.Get(), audioMulti.Get()}) {
      if (loop && loop->IsPlaying()) loop->Stop();
    }
  }
}

void RaceAudioManager::SetMusicVolume(float volume) const {
  if (_bm) _bm->Source().volume = volume;
}

void RaceAudioManager::OnRaceLeft() {
  // Quitting skips the completion, which would otherwise leave the menu's music at half volume.
  SetMusicVolume(1);
  if (_bm) _bm->SwitchToRacing(false);
}

void RaceAudioManager::OnStartRace() {
  if (audioS && clipStart) audioS->PlayOneShot(clipStart);
}

void RaceAudioManager::OnDriverMessage(RacingAI* /*ai*/) {
  if (audioS && clipDriverComm) audioS->PlayOneShot(clipDriverComm);
}

void RaceAudioManager::OnDriverConfirm(DriverAI* /*driver*/) {
  if (audioS && clipDriverComm) audioS->PlayOneShot(clipDriverComm);
}

}  // namespace pitwall
