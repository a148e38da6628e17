/*
 * Bakes the effect, engine and music sounds, decodes each and checks its level and its two ends. A
 * clip with "engine" or "management" in its path has to loop, and any other has to begin and end
 * near silence.
 */
#include <gmock/gmock.h>

#include "bake/sound/sounds.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/strings.h"

namespace pitwall::bake {
namespace {

// Root mean square of the x channel. The count must be above zero and the range must lie within
// the clip.
float Loudness(const AudioClip& clip, std::size_t first, std::size_t count) {
  double sum = 0;
  for (std::size_t i = first; i < first + count; ++i) sum += clip.Frame(i).x * clip.Frame(i).x;
  return static_cast<float>(std::sqrt(sum / count));
}

TEST(Sounds, AreAudibleWithHeadroomAndEitherLoopWithoutASeamOrEndInSilence) {
  Files files = EffectSounds();
  files.merge(EngineSounds());
  files.merge(Music());
  for (const auto& [path, bytes] : files) {
    SCOPED_TRACE(path);
    const Result<AudioClip> clip = AudioClip::Decode(bytes, path);
    ASSERT_TRUE(clip) << clip.error().message;
    const std::size_t last = clip->Frames() - 1;
    EXPECT_LT(std::ranges::max(clip->samples), 20'000);
    EXPECT_GT(std::ranges::min(clip->samples), -20'000);
    EXPECT_GT(Loudness(*clip, 0, last), 0.02f);

    if (Contains(path, "engine") || Contains(path, "management")) {
      // step(0) is the jump from the last frame back to the first. It passes if one of the 99
      // steps at either end is as steep.
      const auto step = [&](std::size_t to) { return glm::distance(clip->Frame(to ? to - 1 : last), clip->Frame(to)); };
      float steepestNearby = 0;
      for (std::size_t i = 1; i < 100; ++i) steepestNearby = std::max({steepestNearby, step(i), step(last + 1 - i)});
      EXPECT_LE(step(0), steepestNearby);
      EXPECT_GT(Loudness(*clip, last - 2000, 2000), 0.01f);
    } else {
      EXPECT_LT(glm::length(clip->Frame(0)), 0.001f);
      EXPECT_LT(Loudness(*clip, last - 20, 20), 0.001f);
    }
  }
}

}  // namespace
}  // namespace pitwall::bake
