/*
 * Turns the bytes of a WAV file into samples that the clip owns, and refuses what the mixer could
 * not play.
 */
#include "engine/audio/audio_clip.h"

#include <SDL.h>

#include <memory>

namespace pitwall {

Result<AudioClip> AudioClip::Decode(std::string_view bytes, std::string_view /*path*/) {
  SDL_AudioSpec format;
  Uint8* data = nullptr;
  Uint32 size = 0;
  // The 1 has SDL close the stream, also when loading fails.
  if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), Saturate(bytes.size())), 1, &format, &data, &size)) {
    return Fail("not a WAV file ({})", SDL_GetError());
  }
  const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owner(data, SDL_FreeWAV);
  if (format.format != AUDIO_S16SYS || format.channels > 2) return Fail("not 16-bit mono or stereo");

  const auto* samples = reinterpret_cast<const std::int16_t*>(data);
  // `size` counts bytes: 400 bytes of stereo are 200 samples, or 100 frames.
  AudioClip clip{format.freq, format.channels, {samples, samples + size / sizeof *samples}};
  // A loop's position is taken modulo the clip's length, which must therefore not be 0.
  if (clip.Frames() == 0) return Fail("the sound is empty");
  return clip;
}

}  // namespace pitwall
