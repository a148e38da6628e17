/*
 * Opens the SDL audio device and lets its callback pull frames from the mixer. The game's thread
 * reaches the mixer only under the device's lock.
 */
#include "engine/audio/speaker.h"

#include <SDL.h>

namespace pitwall {

Result<std::unique_ptr<Speaker>> Speaker::Open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return Fail("{}", SDL_GetError());
  std::unique_ptr<Speaker> speaker(new Speaker);
  const SDL_AudioSpec format{
      .freq = Mixer::kRate,
      .format = AUDIO_F32SYS,
      .channels = 2,
      .samples = 1024,
      .callback =
          [](void* mixer, Uint8* buffer, int bytes) {
            // Each `Vec2` is one stereo frame of two floats, so 8192 bytes make 1024 frames.
            static_cast<Mixer*>(mixer)->Render({reinterpret_cast<Vec2*>(buffer), bytes / sizeof(Vec2)});
          },
      .userdata = &speaker->_mixer,
  };
  speaker->_device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
  if (!speaker->_device) return Fail("{}", SDL_GetError());
  // SDL opens a device paused.
  speaker->SetSuspended(false);
  return speaker;
}

Speaker::~Speaker() {
  // Closing ends the callbacks, and must come before `_mixer` is destroyed.
  if (_device) SDL_CloseAudioDevice(_device);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Speaker::SetVoices(std::span<const Voice> voices) {
  // SDL holds this lock during the callback, so `Render` never meets a half-changed list.
  SDL_LockAudioDevice(_device);
  _mixer.SetVoices(voices);
  SDL_UnlockAudioDevice(_device);
}

void Speaker::SetSuspended(bool suspended) { SDL_PauseAudioDevice(_device, suspended); }

}  // namespace pitwall
