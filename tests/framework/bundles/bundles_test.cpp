/*
 * Packs small bundles in memory, serves them from a local test server and loads them through the
 * scene loader or straight through zpAssetBundles. The bundle "ring" holds a scene that uses a
 * prefab from "common", so the scene works only if its dependency is loaded first. The tests then
 * check what remains after success, failure or abandonment: loaded resources, cached copies and
 * the requests the server received. The last tests turn to the archive reader and the manifest
 * parser.
 */
#include "bake/bundle.h"
#include "engine/assets/resources.h"
#include "engine/assets/zip.h"
#include "engine/core/files.h"
#include "engine/ui/image.h"
#include "framework/bundles/bundle_scene_loader.h"
#include "framework/bundles/zp_asset_bundles.h"
#include "framework/online_test.h"

namespace pitwall {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// One text covers several causes: a wrong checksum, a missing file, a bundle that is already
// loaded and an entry with a forbidden path.
const std::string kUnusable = "Error loading bundle, probably another bundle with same files is already loaded.";

// The packer returns its output by path, with the archive under "bundles/b" and its manifest
// beside it.
std::string Zip(const bake::Files& files) { return bake::PackBundle("b", files)->at("bundles/b"); }

class BundlesTest : public OnlineTest {
 protected:
  // `common` and `ring` are declared further down but are already built when this body runs,
  // because members are initialised before it.
  BundlesTest() {
    Serve("/bundles/common", common);
    Serve("/bundles/ring", ring);
  }

  /// "ok", after which the bundle is unloaded again, or the error.
  std::string Outcome(const std::function<void(zpAssetBundles::Ready, zpAssetBundles::Failed)>& load) {
    // Both callbacks append to this local by reference, so the answer has to come within the five
    // frames below. Appending also exposes a double answer, which would read "okok".
    std::string outcome;
    load(
        [&](const auto& bundle) {
          outcome += "ok";
          // Leaves the bundle free for the next call, which would otherwise be refused because it
          // is still loaded.
          bundle->Unload();
        },
        [&](const std::string& error) { outcome += error; });
    EXPECT_EQ(outcome, "") << "the answer comes in a later frame";
    RunFrames(5);
    return outcome;
  }
  // With a checksum of 0 the download is not compared with one.
  std::string Remote(std::string url, std::uint32_t crc = 0) {
    return Outcome([&](auto ready, auto failed) { zpAssetBundles::LoadRemoteBundle(url, crc, ready, failed); });
  }
  std::string Local(std::string name) { return Outcome(std::bind_front(zpAssetBundles::LoadLocalBundle, name)); }

  /// A loading scene for "ring". Its failures are noted.
  BundleSceneLoader& OpenLoader(std::string_view fields = {}) {
    // `fields` goes into the element as it stands, so it must be written as XML attributes.
    LoadScene(fmt::format(R"(<Canvas><Bar name="bar"/><Object>
        <BundleSceneLoader sceneName="ring" bundleURL="ring" bundleDependeciesURL="common" bindImageProgress="#bar" {}/>
      </Object></Canvas>)",
                          fields));
    // A loader outlives the scene it was placed in, so an earlier one may still be found; the last
    // is the new one.
    BundleSceneLoader& loader = *FindAll<BundleSceneLoader>().back();
    loader.onFailed.Connect(loader, [this](const std::string& text) { failures.push_back(text); });
    loader.onAppUpdateRequired.Connect(loader, [this] { failures.push_back("update"); });
    return loader;
  }

  // Looks for one file from each bundle, so either of them being left behind is noticed.
  static bool AnyLoaded() {
    return Slot<Resources>().Exists("prefabs/kerb.xml") || Slot<Resources>().Exists("scenes/ring.xml");
  }

  /// For replies that take real time.
  bool Await(const std::function<bool()>& condition) {
    // The comma expression sleeps and then yields false, so a frame without success gives the
    // server two real milliseconds. Otherwise the frames could run out before the reply arrives.
    return RunUntil([&] { return condition() || (std::this_thread::sleep_for(std::chrono::milliseconds(2)), false); });
  }

  const std::string common = Zip({{"prefabs/kerb.xml", R"(<Prefab><Object name="kerb"/></Prefab>)"}});
  const std::string ring = Zip({{"scenes/ring.xml", R"(<Scene><Prefab source="kerb"/></Scene>)"}});
  std::vector<std::string> failures;
};

TEST_F(BundlesTest, ASceneLoadsFromTheServerWithProgressThenFromTheCacheWithoutIt) {
  // The reply stalls on purpose, so the frames have to go on without it.
  Slot<Web>().SetWaitsForReplies(false);
  Serve("/bundles/ring", ring, Delivery::StallsHalfway);
  const Ref<BundleSceneLoader> loader = &OpenLoader();
  EXPECT_EQ(loader->progress(), -1);
  // With "common" done the progress is 1/3, so passing 0.4 means that part of "ring" has arrived.
  ASSERT_TRUE(Await([&] { return loader->progress() > 0.4f; }));
  RunFrames();
  // One finished step and half of the next make 1.5 of 3, which is 0.5.
  EXPECT_NEAR(Named("bar").Get<Image>()->fillAmount, 0.5f, 0.01f) << "half of the second of three steps";
  EXPECT_FALSE(zpAssetBundles::IsBundleCached("ring"));

  Unstall();
  ASSERT_TRUE(Await([] { return FindObject("kerb"); }));
  RunFrames(2);
  EXPECT_EQ(loader->progress(), 1);
  EXPECT_EQ(BundleSceneLoader::lastLoadedDependencies().size(), 1);
  // The second request is the one for "ring". The header keeps HTTP caches out of the way, so the
  // bundle cache alone decides what is reused.
  EXPECT_EQ(TakeRequests().at(1).get_header_value("Cache-Control"), "no-cache, no-store, must-revalidate");

  // With no server left, the second run can get both bundles from the cache and nowhere else.
  StopServer();
  Restart();
  OpenLoader();
  EXPECT_TRUE(ReachesScene("ring", 1));
}

TEST_F(BundlesTest, BundlesStayWhileTheirSceneReloadsAndGoWhenItIsLeft) {
  OpenLoader();
  ASSERT_TRUE(ReachesScene("ring"));
  // The reloaded scene needs the kerb prefab again, so unloading the bundles on each scene change
  // would break it.
  for (int reload = 0; reload < 2; ++reload) EXPECT_TRUE(Slot<Scenes>().LoadNow("ring"));
  EXPECT_TRUE(BundleSceneLoader::lastLoadedSceneBundle()->IsLoaded());

  LoadScene("");
  RunFrames();
  EXPECT_FALSE(AnyLoaded());
  EXPECT_EQ(Find<BundleSceneLoader>(), nullptr);
}

TEST_F(BundlesTest, AFailedLoadLeavesNothingBehindAndARetrySucceeds) {
  // A connection that breaks off, an archive without its last ten bytes, and a sound archive whose
  // scene has an unknown element. The third passes as a download and fails when the scene is read.
  const std::function<void()> faults[] = {
      [&] { Serve("/bundles/ring", ring, Delivery::BreaksOffHalfway); },
      [&] { Serve("/bundles/ring", ring.substr(0, ring.size() - 10)); },
      [&] { Serve("/bundles/ring", Zip({{"scenes/ring.xml", "<Scene><Gremlin/></Scene>"}})); },
  };
  for (const auto& fault : faults) {
    fault();
    BundleSceneLoader& loader = OpenLoader();
    RunSeconds(1);
    // The exchange empties the list, so a round that reports its failure twice, or leaves one over
    // for the next, is caught.
    EXPECT_THAT(std::exchange(failures, {}), ElementsAre("Failed to load bundle (ring)"));
    EXPECT_FALSE(AnyLoaded());

    Serve("/bundles/ring", ring);
    loader.LoadScene();
    EXPECT_TRUE(ReachesScene("ring", 1));
    // Otherwise the next round would find the good copy in the cache and never meet its fault.
    zpAssetBundles::ClearCache();
  }
}

TEST_F(BundlesTest, ALoadThatIsAbandonedAtAnyMomentLeavesNothingLoaded) {
  Boot();
  // One to nine frames stop the load at different stages, from the first request to a scene that
  // may already be open.
  for (int frames = 1; frames < 10; ++frames) {
    OpenLoader();
    RunFrames(frames);
    ASSERT_TRUE(Slot<Scenes>().LoadNow("main_menu"));
    Slot<Scenes>().Load("main_menu");
    RunFrames(5);
    EXPECT_FALSE(AnyLoaded()) << frames;
  }
}

TEST_F(BundlesTest, AFailureStopsAtItsBundleAndMayAskForAnUpdate) {
  Serve("/bundles/common", "rubbish");
  Serve("/settings.xml",
        R"(<settings><versions><version store_url="u" version="2.0.0" min_version="2.0.0"/></versions></settings>)");
  OpenLoader(R"(checkAppUpdateOnFail="true")");
  RunSeconds(2);
  EXPECT_THAT(failures, ElementsAre("Failed to load bundle (common)", "update"));
  // A broken dependency ends the load, so the scene's own bundle is never asked for.
  for (const auto& request : TakeRequests()) EXPECT_NE(request.path, "/bundles/ring");
}

TEST_F(BundlesTest, WhatTheAppHasIsNotAskedOfTheServer) {
  AddFile("bundles/common", common);
  OpenLoader(R"(firstTryLocalBundle="true")");
  ASSERT_TRUE(ReachesScene("ring", 1));
  // "common" came from the app's files, which leaves one request.
  EXPECT_THAT(TakeRequests(), ElementsAre(testing::Field(&httplib::Request::path, "/bundles/ring")));
  EXPECT_EQ(Local("common"), "Failed to load local asset bundle") << "it is loaded already";
  EXPECT_EQ(Remote("ring"), kUnusable);

  Restart();
  // The scene itself is now among the app's files, so no bundle is loaded and the last scene
  // bundle is null.
  AddFile("scenes/ring.xml", "<Scene/>");
  OpenLoader(R"(firstTryLocalScene="true")");
  EXPECT_TRUE(ReachesScene("ring", 1));
  EXPECT_EQ(BundleSceneLoader::lastLoadedSceneBundle(), nullptr);
}

TEST_F(BundlesTest, TheCacheTakesOnlySoundDownloadsAndGoesByVersion) {
  EXPECT_EQ(Remote("ring", Crc32(ring) + 1), kUnusable);
  EXPECT_EQ(Remote("absent"), kUnusable);
  // Neither the download with the wrong checksum nor the one that failed may leave an entry.
  EXPECT_FALSE(zpAssetBundles::IsBundleCached("ring"));
  EXPECT_EQ(Remote("ring", Crc32(ring)), "ok");
  // The short name and the full address lead to the same entry.
  EXPECT_TRUE(zpAssetBundles::IsBundleCached(address + "/bundles/ring"));

  for (const auto& entry : std::filesystem::recursive_directory_iterator(dataFolder.Path() / "bundle-cache")) {
    // Cuts the cached files down to 20 bytes. Directories have no size to set and are skipped.
    if (entry.is_regular_file()) resize_file(entry.path(), 20);
  }
  EXPECT_EQ(Remote("ring"), "ok") << "a damaged copy is fetched again";

  // Two loads per version. Version 1 matches the copy cached above, so it asks for nothing;
  // version 2 fetches once and then reuses it. 2^32 + 2 counts as 2, because only the low 32 bits
  // matter. With 0 and -1 nothing is cached, so both loads go to the server.
  for (const auto& [version, requests] : {std::pair(1LL, 0), {2, 1}, {(1LL << 32) + 2, 0}, {0, 2}, {-1, 2}}) {
    profile["cacheWithVersion"] = version;
    Restart();
    TakeRequests();
    EXPECT_EQ(Remote("ring") + Remote("ring"), "okok");
    EXPECT_EQ(TakeRequests().size(), requests) << version;
  }
}

TEST_F(BundlesTest, NoNameAndNoEntryReachesOutsideItsFolder) {
  // A valid bundle outside the folder: a name that got there would answer "ok" instead of an
  // error.
  AddFile("secret", ring);
  for (const char* name : {"../secret", "a/../../secret", "%2e%2E/secret", "..%2fsecret", "..\\secret", ""}) {
    EXPECT_EQ(Local(name), "Failed to load local asset bundle");
    EXPECT_THAT(Remote(name), HasSubstr("Invalid bundle name"));
  }
  // The bad names are refused before a request is made.
  EXPECT_THAT(TakeRequests(), IsEmpty());

  // The third path enters one folder and climbs two, so it ends up outside although it does not
  // start with dots.
  for (const char* entry : {"../evil", "/etc/evil", "a/../../evil"}) {
    Serve("/bundles/evil", Zip({{entry, "x"}}));
    EXPECT_EQ(Remote("evil"), kUnusable) << entry;
  }
  EXPECT_FALSE(zpAssetBundles::IsBundleCached("evil"));
}

TEST(Unzip, RefusesWhatIsTooLargeOrDamaged) {
  const std::string zip = Zip({{"a", std::string(600, 'a')}, {"b", std::string(600, 'b')}, {"empty", ""}});
  // The limit counts unpacked bytes and is inclusive: 600 + 600 + 0 fits into 1200 but not into
  // 1199.
  EXPECT_EQ(Unzip(zip, 1200)->files.size(), 3);
  EXPECT_THAT(Unzip(zip, 1199).error().message, HasSubstr("too large"));
  EXPECT_FALSE(Unzip(""));

  // Changes one byte at a time. A change may go unnoticed only if the files still come out the
  // same. The limit of 1 MiB stops a damaged size field from asking for huge amounts of memory.
  for (std::size_t i = 0; i < zip.size(); ++i) {
    std::string damaged = zip;
    damaged[i] ^= 0x15;
    if (const auto archive = Unzip(damaged, 1 << 20)) EXPECT_EQ(archive->files, Unzip(zip)->files) << i;
  }
}

TEST_F(BundlesTest, TheManifestGivesTheCrc) {
  // The real manifest must give the checksum of the same files packed a second time, so packing
  // has to be repeatable. Of two CRC lines the first counts, and spaces around the number are
  // allowed. 4294967296 is one more than 32 bits can hold.
  const std::pair<std::string, std::string> cases[] = {
      {bake::PackBundle("b", {{"f", "x"}})->at("bundles/b.manifest"), std::to_string(Crc32(Zip({{"f", "x"}})))},
      {"CRC:  123 \nCRC: 4", "123"},
      {"CRC: 1 2", "Failed to parse CRC"},
      {"CRC: 4294967296", "Failed to parse CRC"},
      {"CRC:  ", "Failed to parse CRC"},
      {"crc: 5", "Failed to parse CRC"},
  };
  for (const auto& [manifest, expected] : cases) {
    Serve("/bundles/ring.manifest", manifest);
    std::string answer;
    zpAssetBundles::LoadRemoteBundleInfo(
        "ring", [&](const auto& info) { answer = std::to_string(info.crc); },
        [&](const auto& error) { answer = error; });
    RunFrames(2);
    EXPECT_EQ(answer, expected);
  }
}

}  // namespace
}  // namespace pitwall
