/*
 * Tests sound at two levels. The first tests hand voices straight to a mixer and inspect the
 * frames it renders, while the fixture's tests load scenes with a listener and a source and look
 * at the voice list that the audio slot builds from them. Elapsed real time, read once that list
 * runs empty, serves as the measure of how long a sound lasted.
 */
#include "engine/audio/audio.h"

#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "support/engine_test.h"

namespace pitwall {
namespace {

/// A steady level of one half, at a sixth of the mixer's rate.
std::shared_ptr<const AudioClip> Steady(float seconds) {
  return std::make_shared<AudioClip>(AudioClip{8000, 1, std::vector<std::int16_t>(RoundToInt(8000 * seconds), 16384)});
}

std::vector<Vec2> Render(Mixer& mixer, float seconds) {
  std::vector<Vec2> frames(RoundToInt(Mixer::kRate * seconds));
  mixer.Render(frames);
  return frames;
}

// The clip is 0.1 s long, so pitch 2 ends it after 0.05 s and pitch 0.5 after 0.2 s. The loop
// fills all 30 blocks of 0.01 s, hence 0.3.
TEST(Mixer, PitchSetsHowLongAClipLastsAndALoopGoesOn) {
  for (const auto& [pitch, loop, seconds] :
       {std::tuple(1.0f, false, 0.1), {2, false, 0.05}, {0.5f, false, 0.2}, {3, true, 0.3}}) {
    Mixer mixer;
    const Voice voice{.id = 1, .clip = Steady(0.1f), .gain = {1, 0.5f}, .pitch = pitch, .loop = loop};
    int sounding = 0;
    for (int block = 0; block < 30; ++block) {
      // The same voice is handed over before each block; its unchanged id must make the mixer
      // carry on rather than start the clip again.
      mixer.SetVoices({&voice, 1});
      const std::vector<Vec2> frames = Render(mixer, 0.01f);
      sounding += std::ranges::count_if(frames, [](Vec2 frame) { return frame.x > 0; });
      // By the third block the level is exact: sample 0.5 times gain (1, 0.5) gives (0.5, 0.25).
      // The shortest case, 0.05 s, still sounds there.
      if (block == 2) EXPECT_EQ(frames[0], Vec2(0.5f, 0.25f));
    }
    EXPECT_NEAR(sounding, seconds * Mixer::kRate, 2) << pitch;
  }
}

TEST(Mixer, ManyVoicesDoNotClipAndStoppingDoesNotClick) {
  Mixer mixer;
  std::vector<Voice> voices(6, {.clip = Steady(1)});
  for (int id = 0; Voice & voice : voices) voice.id = ++id;
  mixer.SetVoices(voices);
  // Six voices at one half add up to 3, yet the output must settle just under 1.
  EXPECT_NEAR(Render(mixer, 0.01f).back().x, 0.99f, 0.011f);

  mixer.SetVoices({});
  const std::vector<Vec2> frames = Render(mixer, 0.02f);
  // With the voices gone, the level may fall by at most 0.01 from one frame to the next, and must
  // reach exactly 0 within 20 ms.
  EXPECT_EQ(std::ranges::adjacent_find(frames, [](Vec2 a, Vec2 b) { return a.x - b.x > 0.01f; }), frames.end());
  EXPECT_GT(frames.front().x, 0.9f);
  EXPECT_EQ(frames.back().x, 0);
}

class AudioTest : public EngineTest {
 protected:
  // The source belongs to the loaded scene, so the reference must not be used after the next
  // LoadScene.
  AudioSource& Source(std::string_view fields = {}, std::string_view place = "0") {
    LoadScene(fmt::format(R"(<Object><AudioListener/></Object><Object position="{}"><AudioSource {}/></Object>)", place,
                          fields));
    AudioSource& source = *Find<AudioSource>();
    source.clip = Steady(1);
    source.Play();
    return source;
  }

  // Gives -1 if voices remain when the limit of 10 runs out.
  double SecondsUntilSilent() {
    const double start = Time::RealNow();
    return RunUntil([] { return Slot<Audio>().Voices().empty(); }, 10) ? Time::RealNow() - start : -1;
  }
};

TEST_F(AudioTest, ASoundLastsByRealTimeAndPitchAlone) {
  Time::SetScale(0);
  Source(R"(pitch="2" mute="true")");
  EXPECT_NEAR(SecondsUntilSilent(), 0.5, 0.05);
  EXPECT_FALSE(Find<AudioSource>()->IsPlaying());

  Source();
  // The pause holds the clip where it is: after the whole wait, its full second is still to come.
  Slot<Audio>().listenerPaused = true;
  EXPECT_EQ(SecondsUntilSilent(), -1);
  Slot<Audio>().listenerPaused = false;
  EXPECT_NEAR(SecondsUntilSilent(), 1, 0.05);
}

TEST_F(AudioTest, ALoopEndsWithItsSourceButAOneShotPlaysOut) {
  AudioSource& source = Source(R"(loop="true")");
  EXPECT_EQ(SecondsUntilSilent(), -1);
  source.PlayOneShot(Steady(0.5f));
  LoadScene("");
  EXPECT_NEAR(SecondsUntilSilent(), 0.5, 0.05);
}

TEST_F(AudioTest, LoudnessFollowsVolumeDistanceAndSide) {
  // Without spatial, 900 units away changes nothing. The muted case still expects a voice, with
  // gain zero.
  const std::tuple<const char*, const char*, Vec2> cases[] = {
      {R"(volume="0.5")", "900 0 0", {0.5f, 0.5f}}, {R"(mute="true")", "0", {0, 0}},
      {R"(spatial="true")", "0", {1, 1}},           {R"(spatial="true" maxDistance="30")", "0 0 20", {0.25f, 0.25f}},
      {R"(spatial="true")", "10 0 0", {0.3f, 1}},   {R"(spatial="true")", "0 0 600", {0, 0}},
  };
  Slot<Audio>().listenerVolume = 0.5f;
  for (const auto& [fields, place, gain] : cases) {
    Source(fields, place);
    RunFrames();
    // The listener's volume of 0.5 halves the gains in the table.
    EXPECT_LT(glm::distance(Slot<Audio>().Voices().back().gain, gain / 2.0f), 1e-5f) << fields << place;
  }
}

TEST_F(AudioTest, ARunIsTheSameWithASpeakerAsWithout) {
  const auto run = [&](const char* driver) {
    Restart();
    setenv("SDL_AUDIODRIVER", driver, 1);
    Slot<Audio>().OpenSpeaker();
    Source();
    return SecondsUntilSilent();
  };
  const double with = run("dummy");
  EXPECT_FALSE(log.Contains("without sound"));
  // Compared exactly: a speaker that fails to open must not shift the timing at all.
  EXPECT_EQ(run("none-such"), with);
  EXPECT_TRUE(log.Contains("without sound"));
  unsetenv("SDL_AUDIODRIVER");
}

TEST_F(AudioTest, AFileThatIsNoSoundRefusesTheScene) {
  AddFile("noise.wav", "RIFF");
  EXPECT_THAT(TryLoadScene(R"(<Object><AudioSource clip="noise.wav"/></Object>)").error().message,
              testing::HasSubstr("noise.wav: not a WAV file"));
}

}  // namespace
}  // namespace pitwall
