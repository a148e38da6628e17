/*
 * Plays interface sounds and background music in a running engine and checks which clip is
 * sounding. The tests share one check that demands exactly one voice, so an earlier sound has to
 * end before the next is tested. Waiting is done in virtual time, by running frames.
 */
#include "engine/audio/audio.h"

#include "engine/assets/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "support/engine_test.h"
#include "uikit/audio/background_music_manager.h"
#include "uikit/audio/ui_audio_manager.h"
#include "uikit/uikit_components.h"

namespace pitwall {
namespace {

class GameAudioTest : public EngineTest {
 protected:
  void OnEngineStarted() override {
    AddUikitComponents(Slot<ComponentTypes>());
    AddFile("scenes/main_menu.xml", "<Scene/>");
  }

  /// Whether this clip is heard, and nothing else.
  static bool Hears(std::string_view path) {
    const std::span<const Voice> voices = Slot<Audio>().Voices();
    // Any second voice fails this, and so does the right clip at no gain.
    return voices.size() == 1 && voices[0].clip == *Slot<Resources>().Load<AudioClip>(path) && voices[0].gain.x > 0;
  }
};

TEST_F(GameAudioTest, AButtonClicksUnlessItHasASoundOfItsOwn) {
  // Played before a scene is loaded. If it left a voice behind, the first check in the loop would
  // find two.
  UIAudioManager::Play(&UIAudioManager::OnWhoosh);
  LoadScene(R"-(<Prefab source="audio/interface"/>
                <Canvas><Button name="plain"/><Button name="sign" onClick="#sounds.OnConfirm()"/></Canvas>)-");
  // The second button names its own sound in onClick. Hearing only that one shows that the usual
  // click was left out.
  for (const auto& [button, sound] : {std::pair("plain", "sounds/click.wav"), {"sign", "sounds/confirm.wav"}}) {
    Slot<EventSystem>().Submit(*Named(button).Get<Button>());
    RunFrames();
    EXPECT_TRUE(Hears(sound)) << button;
    // Lets the sound run out, so that it is not counted with the next one.
    RunSeconds(1);
  }
  UIAudioManager::Play(&UIAudioManager::OnSpendCash);
  EXPECT_TRUE(Hears("sounds/money.wav"));
}

TEST_F(GameAudioTest, TheMusicFollowsTheGameFromMenuToRaceAndBack) {
  LoadScene(R"(<Prefab source="audio/music"/>)");
  RunFrames();
  BackgroundMusicManager& music = *Find<BackgroundMusicManager>();
  // The waits follow the length of the clip itself, so a new title track needs no change here.
  const auto title = static_cast<float>(music.trailer->Length());
  Slot<Scenes>().Load("main_menu");
  RunSeconds(title + 1);
  EXPECT_TRUE(Hears("music/title.wav")) << "the menu repeats it";
  LoadScene("");
  // The title is about one second into its second pass, so one more full length is enough for it
  // to end and the next track to begin.
  RunSeconds(title);
  EXPECT_TRUE(Hears("music/management.wav"));

  music.SwitchToRacing(true);
  RunSeconds(0.5f);
  // Half the volume after half a second means a fade of about one second; the tolerance allows for
  // the frame steps.
  EXPECT_NEAR(music.Source().volume, 0.5f, 0.05f);
  RunSeconds(5);
  EXPECT_FALSE(music.Source().IsPlaying());

  Slot<Scenes>().Load("main_menu");
  RunFrames();
  music.SwitchToRacing(false);
  RunFrames();
  EXPECT_TRUE(Hears("music/management.wav"));
  // The fade must leave no trace: the source is back at full volume.
  EXPECT_EQ(music.Source().volume, 1);
}

}  // namespace
}  // namespace pitwall
