// The promotion feed, its tiles and their beacons against a real web server on loopback.

#include "ads/ads_components.h"
#include "ads/promo/cross_promo_data.h"
#include "ads/surfaces/cross_promo_tile.h"
#include "ads/surfaces/ui_tile_ad.h"
#include "engine/assets/picture.h"
#include "engine/core/files.h"
#include "engine/core/strings.h"
#include "engine/device/device.h"
#include "engine/net/url_opener.h"
#include "engine/scene/describe.h"
#include "framework/online_test.h"
#include "services/analytics/analytics_service.h"

namespace pitwall {
namespace {

using Zephron::CrossPromoTile;
using Zephron::Internal::CrossPromoData;

/// Counts what a tile reports.
class TileWitness : public Component {
 public:
  static void Describe(TypeInfo& type) {
    // Registered as actions so that scene markup can name them: a tile's onLoaded="#w0.Loaded()"
    // calls Loaded on the witness of object w0.
    type.Action("Loaded", &TileWitness::Loaded);
    type.Action("Failed", &TileWitness::Failed);
  }
  void Loaded() { ++loaded; }
  void Failed() { ++failed; }
  int loaded = 0;
  int failed = 0;
};

// Joins the online fixture with the ad components. A test serves its feed and pictures, starts the
// game with BootWithFeed, places tiles and then reads the witnesses and the request log.
class PromoOnlineTest : public OnlineTest {
 protected:
  void OnEngineStarted() override {
    // The profile is completed before the base class starts up, so that whatever it reads there
    // already holds the server's address. The lang placeholder is filled in when the feed is
    // requested.
    profile.update({{"adNetworkAppKey", "house"}});
    profile["defaultVariables"]["zp_promo_server"] = address + "/promo/feed.xml?lang=@@lang@@";
    OnlineTest::OnEngineStarted();
    AddAdsComponents(Slot<ComponentTypes>());
    Slot<ComponentTypes>().Add<TileWitness>("TileWitness");
  }

  static std::string Png(IVec2 size, Color fill = kWhite) { return *Picture(size, fill).EncodePng(); }
  // The link is derived from the title, so "One" gives games.one, which the entry turns into a
  // store link. Values go in unescaped, so they must be fit for an XML attribute.
  static std::string Ad(std::string_view title, std::string_view image, std::string_view more = "") {
    return fmt::format(R"(<ad title="{}" image="{}" url="games.{}" {}/>)", title, image, ToLower(title), more);
  }
  void ServeFeed(const std::vector<std::string>& ads) {
    std::string feed = "<ads>";
    for (const std::string& ad : ads) feed += ad;
    Serve("/promo/feed.xml", feed + "</ads>");
  }
  /// Starts the game, and waits for the feed.
  void BootWithFeed(std::size_t entries) {
    Boot();
    // Waits for at least this many entries. With 0 the condition holds at once and nothing is
    // waited for, so a test of an empty feed has to run frames itself.
    ASSERT_TRUE(RunUntil([&] { return CrossPromoData::Entries().size() >= entries; }, 10));
  }
  /// Tiles of the real prefab, each with a witness.
  void PlaceTiles(int count) {
    std::string tiles;
    // Object w0 is the witness of tile0, w1 that of tile1 and so on; Witness(i) and Tile(i) find
    // them by these names.
    for (int i = 0; i < count; ++i) {
      tiles += fmt::format(R"x(<Object name="w{0}"><TileWitness/></Object>
          <Prefab name="tile{0}" source="ads/promo-tile" onLoaded="#w{0}.Loaded()" onFailed="#w{0}.Failed()"/>)x",
                           i);
    }
    LoadScene("<Canvas>" + tiles + "</Canvas>");
  }
  static TileWitness& Witness(int i) { return *Named(fmt::format("w{}", i)).Get<TileWitness>(); }
  static CrossPromoTile& Tile(int i) { return *Named(fmt::format("tile{}", i)).Get<CrossPromoTile>(); }
  std::vector<std::string> RequestedPaths() {
    // Taking the requests empties the log, so a second call returns only the paths asked for since
    // the first.
    std::vector<std::string> paths;
    for (const auto& request : TakeRequests()) paths.push_back(request.path);
    return paths;
  }
};

TEST_F(PromoOnlineTest, TheFeedIsFilteredAndHandedOutInTurn) {
  ASSERT_TRUE(WriteFile(dataFolder.Path() / "installed-packages.txt", "games.installed\n"));
  Slot<Device>().deviceClass = DeviceClass::Phone;
  // Of the five, the installed app, the cardboard advert and the one with the game's own app id
  // drop out; vr="NONE" is no restriction.
  ServeFeed({Ad("One", "one.png"), Ad("Installed", "i.png"), Ad("Cardboard", "c.png", R"(vr="cardboard")"),
             Ad("Myself", "m.png", R"(appid="games.pitwall.test")"), Ad("Two", "two.png", R"(vr="NONE")")});
  BootWithFeed(2);
  RunFrames(10);
  std::vector<std::string> titles;
  for (const auto& entry : CrossPromoData::Entries()) titles.push_back(entry->title);
  EXPECT_THAT(titles, testing::ElementsAre("One", "Two"));

  std::vector<std::string> handedOut;
  // Without "ordered" the first entry handed out may be either, so four hand-outs over two entries
  // are checked for alternating, not for a fixed order.
  for (int i = 0; i < 4; ++i)
    CrossPromoData::LoadCrossPromo([&](auto entry) { handedOut.push_back(entry->title); }, {});
  EXPECT_EQ(handedOut[0], handedOut[2]);
  EXPECT_EQ(handedOut[1], handedOut[3]);
  EXPECT_NE(handedOut[0], handedOut[1]);

  const auto requests = TakeRequests();
  const auto feed = std::ranges::find_if(requests, [](const auto& r) { return r.path == "/promo/feed.xml"; });
  ASSERT_NE(feed, requests.end());
  EXPECT_EQ(feed->get_param_value("lang"), "english");
}

TEST_F(PromoOnlineTest, TwoTilesWithTheSameImageShareOneDownload) {
  ServeFeed({Ad("One", address + "/img/one.png")});
  // A translucent picture, to show that the tile makes it opaque.
  Serve("/img/one.png", Png({600, 200}, kWhite.WithAlpha(0.25f)));
  BootWithFeed(1);
  TakeRequests();
  Slot<AnalyticsService>().TakeEvents();
  PlaceTiles(2);
  ASSERT_TRUE(RunUntil([&] { return Witness(0).loaded + Witness(1).loaded == 2; }, 5));
  EXPECT_THAT(RequestedPaths(), testing::ElementsAre("/img/one.png"));
  for (int i : {0, 1}) {
    const Image& picture = *Named(fmt::format("tile{}", i)).Get<Image>();
    EXPECT_EQ(picture.texture->Size(), IVec2(600, 200));
    // The middle of 600x200 in the shape 3:2 is 300 wide, from 150 to 450, which is 0.25 to 0.75
    // of the width.
    EXPECT_EQ(picture.crop, Vec4(0.25f, 0, 0.75f, 1));
    EXPECT_EQ(picture.texture->Source().At(300, 100).a, 255) << "a tile's picture has no alpha";
    EXPECT_TRUE(picture.IsEnabled());
  }
  int impressions = 0;
  for (const Json& event : Slot<AnalyticsService>().TakeEvents()) impressions += event["name"] == "vorth.impression";
  EXPECT_EQ(impressions, 2);

  Tile(1).OnClick();
  EXPECT_THAT(
      Slot<UrlOpener>().Opened(),
      testing::ElementsAre(testing::StartsWith("https://play.google.com/store/apps/details?id=games.one&referrer=")));
}

TEST_F(PromoOnlineTest, ABrokenOrOversizedImageFailsEveryTileThatWaitsForIt) {
  ServeFeed({Ad("One", address + "/img/broken.png"), Ad("Two", address + "/img/huge.png")});
  Serve("/img/broken.png", "not a picture");
  Serve("/img/huge.png", std::string(CrossPromoTile::kImageSizeLimit + 1, 'x'));
  // A fixed order makes the four tiles take the entries in turn, so each image has two tiles
  // waiting for it.
  profile["defaultVariables"]["zp_promo_mode"] = "ordered";
  Restart();
  BootWithFeed(2);
  PlaceTiles(4);  // one, two, one, two
  ASSERT_TRUE(
      RunUntil([&] { return Witness(0).failed + Witness(1).failed + Witness(2).failed + Witness(3).failed == 4; }, 5));
  EXPECT_EQ(Witness(0).loaded + Witness(1).loaded + Witness(2).loaded + Witness(3).loaded, 0);
  EXPECT_TRUE(log.Contains("zephron failed to load cross promo image"));

  // The marks are gone, so the next tile tries again.
  Serve("/img/broken.png", Png({300, 200}));
  TakeRequests();
  // Four hand-outs over two entries bring the turn back to One, whose image is now a real picture.
  PlaceTiles(1);
  ASSERT_TRUE(RunUntil([&] { return Witness(0).loaded == 1; }, 5));
}

TEST_F(PromoOnlineTest, ALiveAdvertSendsItsBeaconsInOrder) {
  profile.update({{"nativeAdAppToken", "token-1"}, {"nativeAdWeight", 100}});
  profile["defaultVariables"]["zp_ads_nativeserver"] = address + "/native";
  Restart();
  ServeFeed({Ad("One", address + "/img/one.png")});
  Serve("/img/one.png", Png({300, 200}));
  Serve("/img/live.png", Png({300, 200}));
  Serve("/native", ToText({{"ad",
                            {{"click", "https://example.org/live"},
                             {"title", "Live"},
                             {"appid", "com.live"},
                             {"banner", address + "/img/live.png"},
                             {"impressions", {address + "/b1", address + "/b2", address + "/b3"}},
                             {"clicks", {address + "/c1"}}}}}));
  for (const char* beacon : {"/b1", "/b2", "/b3", "/c1"}) Serve(beacon, "");
  BootWithFeed(1);
  TakeRequests();
  PlaceTiles(2);
  ASSERT_TRUE(RunUntil([&] { return Witness(0).loaded + Witness(1).loaded == 2; }, 5));
  RunFrames(10);
  ASSERT_TRUE(Tile(0).Entry() && Tile(1).Entry());
  EXPECT_EQ(Tile(0).Entry()->title, "Live");
  EXPECT_EQ(Tile(1).Entry()->title, "One");  // one live request a scene

  const auto requests = TakeRequests();
  std::vector<std::string> paths;
  paths.reserve(requests.size());
  for (const auto& request : requests) paths.push_back(request.path);
  // The downloads may arrive in any order, so only their presence is checked; the beacons alone
  // are held to an order below.
  EXPECT_THAT(paths, testing::IsSupersetOf({"/native", "/img/live.png", "/img/one.png"}));
  const auto native = std::ranges::find_if(requests, [](const auto& r) { return r.path == "/native"; });
  EXPECT_EQ(native->get_param_value("apptoken"), "token-1");
  EXPECT_EQ(native->get_param_value("bundleid"), "games.pitwall.test");
  // Keeps the beacons only: /b1 to /b3 start with /b, while /img and /native do not.
  std::erase_if(paths, [](const std::string& path) { return !path.starts_with("/b"); });
  EXPECT_THAT(paths, testing::ElementsAre("/b1", "/b2", "/b3"));

  Tile(0).OnClick();
  RunFrames(10);
  // The earlier take emptied the log, so the click's own beacon stands alone.
  EXPECT_THAT(RequestedPaths(), testing::ElementsAre("/c1"));
  EXPECT_THAT(Slot<UrlOpener>().Opened(), testing::ElementsAre("https://example.org/live"));
}

TEST_F(PromoOnlineTest, AMalformedFeedOrADeadServerLeavesTheGameRunning) {
  Serve("/promo/feed.xml", "<ads><ad title=");
  BootWithFeed(0);
  // BootWithFeed(0) does not wait, so these frames give the broken feed time to arrive and be
  // rejected.
  RunFrames(10);
  EXPECT_TRUE(log.Contains("[zephron] vorth data invalid!"));
  EXPECT_THAT(CrossPromoData::Entries(), testing::IsEmpty());

  StopServer();
  Restart();
  BootWithFeed(0);
  RunSeconds(1);
  EXPECT_THAT(CrossPromoData::Entries(), testing::IsEmpty());
  PlaceTiles(1);
  RunFrames(5);
  // With no entry to show, the tile reports a failure and hides its picture instead of waiting for
  // one.
  EXPECT_EQ(Witness(0).failed, 1);
  EXPECT_FALSE(Named("tile0").Get<Image>()->IsEnabled());
  EXPECT_EQ(Slot<Scenes>().Current(), "test");
}

}  // namespace
}  // namespace pitwall
