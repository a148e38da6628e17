/*
 * Keeps one audio source playing across scenes. `Update` polls it and starts it again whenever it
 * is silent, unless `_racing` holds it back; `SwitchToRacing` sets that flag and lets a routine
 * fade the source out.
 */
#include "uikit/audio/background_music_manager.h"

#include "engine/core/time.h"
#include "engine/scene/describe.h"
#include "engine/scene/scenes.h"

namespace pitwall {

void BackgroundMusicManager::Describe(TypeInfo& type) {
  type.Field("trailer", &BackgroundMusicManager::trailer);
  type.Field("management", &BackgroundMusicManager::management);
  type.Action("SwitchToRacing", &BackgroundMusicManager::SwitchToRacing);
}

Result<> BackgroundMusicManager::Validate() const {
  if (!GetObject().Get<AudioSource>()) return Fail("the music needs an AudioSource on its object");
  return {};
}

void BackgroundMusicManager::Start() {
  GetObject().KeepAcrossScenes();
  if (!trailer) return;
  Load(trailer);
  Source().Play();
}

void BackgroundMusicManager::Update() {
  if (_racing || Source().IsPlaying()) return;
  // In the main menu the clip already loaded is played again; in other scenes the management clip
  // replaces it.
  if (Slot<Scenes>().Current() != "main_menu") {
    if (!management) return;
    Load(management);
  }
  Source().Play();
}

void BackgroundMusicManager::Load(const std::shared_ptr<const AudioClip>& clip) {
  Source().clip = clip;
  // It would be started again at its end anyway, but with the gap of a frame.
  Source().loop = clip == management;
}

void BackgroundMusicManager::SwitchToRacing(bool racing) {
  // Set before the fade, or `Update` would restart the source as soon as `FadeOut` stops it.
  _racing = racing;
  if (racing) StartRoutine(FadeOut());
}

Routine BackgroundMusicManager::FadeOut() {
  co_await EndOfFrame();
  while (Source().volume > 0) {
    Source().volume = std::max(Source().volume - Time::Delta(), 0.0f);
    co_await EndOfFrame();
  }
  Source().Stop();
  // Restored only once the source is stopped, so the next `Play` starts at full volume without a
  // burst at the end of the fade.
  Source().volume = 1;
  if (management) Load(management);
}

}  // namespace pitwall
