/*
 * Encodes and decodes short clips and plays them on image widgets in a scene. The first test sends
 * pictures through VideoWriter into a temporary file and reads its bytes back with VideoReader.
 * The player tests load a Canvas, let frames run and compare texture pointers: an image whose clip
 * cannot play keeps its still, and that still is the reference for the image that does play.
 */
#include "engine/assets/video.h"

#include <fstream>

#include "engine/assets/resources.h"
#include "engine/core/temp_folder.h"
#include "engine/net/web.h"
#include "engine/render/texture.h"
#include "engine/render/video_player.h"
#include "support/engine_test.h"

namespace pitwall {
namespace {

using VideoTest = EngineTest;

TEST_F(VideoTest, WritesAClipThatReadsBackInALoop) {
  TempFolder folder;
  const std::filesystem::path file = folder.Path() / "clip.mp4";
  constexpr IVec2 kSize{64, 32};
  constexpr int kFrames = 6;
  {
    // At 12 frames a second, the reader below must report 1/12 of a second for each frame.
    auto writer = VideoWriter::Create(file, kSize, 12, 200000);
    ASSERT_TRUE(writer) << writer.error().message;
    for (int i = 0; i < kFrames; ++i) {
      // Black, then brighter in each frame.
      ASSERT_TRUE((*writer)->Add(Picture(kSize, Color{i / 5.0f, i / 5.0f, i / 5.0f, 1})));
    }
    // A picture of another size than the clip's is refused, and the refusal must not spoil the
    // clip: Finish still has to succeed.
    EXPECT_FALSE((*writer)->Add(Picture({8, 8})));
    ASSERT_TRUE((*writer)->Finish());
  }

  // The block above has destroyed the writer by the time the file is read.
  std::ifstream written(file, std::ios::binary);
  auto reader = VideoReader::FromBytes({std::istreambuf_iterator<char>(written), {}});
  ASSERT_TRUE(reader) << reader.error().message;
  EXPECT_EQ((*reader)->Size(), kSize);
  EXPECT_FLOAT_EQ((*reader)->FrameSeconds(), 1.0f / 12);
  std::vector<int> brightness;
  // Two frames more than were written, so the reader has to wrap around: index 6 shows frame 0
  // again and index 7 frame 1.
  for (int i = 0; i < kFrames + 2; ++i) {
    const Result<Picture> frame = (*reader)->NextFrame();
    ASSERT_TRUE(frame) << frame.error().message;
    brightness.push_back(frame->At(32, 16).g);
  }
  // Frame 0 is written as 0 and frame 5 as 5 / 5 = 1, full brightness. The margins leave room for
  // what lossy compression changes.
  EXPECT_LT(brightness[0], 20);
  EXPECT_GT(brightness[5], 230);
  EXPECT_NEAR(brightness[6], brightness[0], 8);  // from the start again
  EXPECT_NEAR(brightness[7], brightness[1], 8);
}

TEST_F(VideoTest, RefusesWhatIsNoVideo) {
  EXPECT_FALSE(VideoReader::FromBytes("not a video at all"));
  EXPECT_FALSE(VideoReader::FromBytes(""));
}

TEST_F(VideoTest, APlayerShowsItsClipOrKeepsItsStill) {
  LoadScene(R"(<Canvas>
                 <Image name="playing" texture="art/garage-idle.png"><VideoPlayer clip="video/garage-idle.mp4"/></Image>
                 <Image name="broken" texture="art/garage-idle.png"><VideoPlayer clip="video/none.mp4"/></Image>
               </Canvas>)");
  // Both images name the same still and this one's clip never plays, so its texture tells whether
  // the other has been replaced.
  const auto still = Named("broken").Get<Image>()->texture;
  RunSeconds(0.5f);
  const Image& playing = *Named("playing").Get<Image>();
  EXPECT_TRUE(Named("playing").Get<VideoPlayer>()->IsPlaying());
  EXPECT_NE(playing.texture, still);
  EXPECT_EQ(playing.texture->Size(), IVec2(512, 288));
  EXPECT_FALSE(Named("broken").Get<VideoPlayer>()->IsPlaying());
  EXPECT_EQ(Named("broken").Get<Image>()->texture, still);

  // Stopped, it gives the picture back to the still.
  Named("playing").Get<VideoPlayer>()->SetEnabled(false);
  EXPECT_NE(playing.texture, nullptr);
  EXPECT_EQ(playing.texture->Size(), still->Size());
}

TEST_F(VideoTest, AClipFromTheWebPlaysOnceItHasComeAndIsFetchedOnce) {
  int asked = 0;
  Slot<Web>().Serve("http://clips.test", [&](std::string_view target, const WebRequest&) {
    ++asked;
    // The clip is served from the test's own resources, so no real network is needed.
    return target == "/idle.mp4" ? WebResponse{200, *Slot<Resources>().Read("video/garage-idle.mp4")}
                                 : WebResponse{404, "", "not found"};
  });
  LoadScene(R"(<Canvas>
                 <Image name="fetched" texture="art/garage-idle.png">
                   <VideoPlayer clip="video/none.mp4" address="http://clips.test/idle.mp4"/>
                 </Image>
                 <Image name="missing" texture="art/garage-idle.png">
                   <VideoPlayer address="http://clips.test/none.mp4"/>
                 </Image>
               </Canvas>)");
  const auto still = Named("missing").Get<Image>()->texture;
  auto& player = *Named("fetched").Get<VideoPlayer>();
  // Loading the scene has only started the request; the answer is taken in while frames run.
  EXPECT_FALSE(player.IsPlaying());  // nothing waits for the answer
  RunSeconds(0.5f);
  EXPECT_TRUE(player.IsPlaying());
  EXPECT_NE(Named("fetched").Get<Image>()->texture, still);
  EXPECT_FALSE(Named("missing").Get<VideoPlayer>()->IsPlaying());
  EXPECT_EQ(Named("missing").Get<Image>()->texture, still);
  // One request for each of the two addresses, the one that is not found included.
  EXPECT_EQ(asked, 2);

  // Enabled again, the player starts at once, without a frame in between, from what it has already
  // fetched.
  player.SetEnabled(false);
  player.SetEnabled(true);
  EXPECT_TRUE(player.IsPlaying());
  EXPECT_EQ(asked, 2);
}

}  // namespace
}  // namespace pitwall
