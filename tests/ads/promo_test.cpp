/*
 * Checks, without a web server, how promotion entries come from settings lines or feed markup,
 * which are filtered out, how they are handed out in turn and what links and tracking names they
 * give. CrossPromoData keeps its entries, turn and pending notifications behind static calls, so
 * tests go through Restart() and TheAds() to get a fresh feed.
 */
#include "ads/ads_test.h"
#include "ads/promo/cross_promo_data.h"
#include "ads/surfaces/cross_promo_tile.h"
#include "engine/core/files.h"
#include "engine/device/device.h"
#include "engine/net/web.h"

namespace pitwall {
namespace {

using Zephron::CrossPromoTile;
using Zephron::Internal::CrossPromoData;
using Zephron::Internal::CrossPromoEntry;

constexpr std::string_view kPlay = "https://play.google.com/store/apps/details?id=";

class PromoTest : public AdsTest {
 protected:
  /// The feed from these settings lines, in their order, after the start-up has read them.
  void UseLines(std::vector<std::string> lines, Json more = Json::object()) {
    Json variables = {{"zp_promo_mode", "ordered"}};
    // Setting names count from 1: lines[0] becomes zp_promo_1.
    for (std::size_t i = 0; i < lines.size(); ++i) variables[fmt::format("zp_promo_{}", i + 1)] = lines[i];
    profile = {{"defaultVariables", variables}};
    // Replaces top-level members whole. A defaultVariables in `more` therefore throws out the
    // lines and the ordered mode set above.
    profile.update(more);
    Restart();
    Slot<Device>().deviceClass = DeviceClass::Phone;  // which has other apps
    TheAds();
  }
  static std::vector<std::string> Titles() {
    std::vector<std::string> titles;
    for (const auto& entry : CrossPromoData::Entries()) titles.push_back(entry->title);
    return titles;
  }
  /// The titles of the next `count` entries handed out.
  static std::vector<std::string> HandOut(int count) {
    std::vector<std::string> titles;
    for (int i = 0; i < count; ++i) {
      // Both callbacks write to the same list, so a failure shows up as its message among the
      // titles. They hold a reference to a local, so they must run before LoadCrossPromo returns.
      CrossPromoData::LoadCrossPromo([&](auto entry) { titles.push_back(entry->title); },
                                     [&](const std::string& message) { titles.push_back(message); });
    }
    return titles;
  }
};

TEST_F(PromoTest, SettingsLinesBecomeEntriesUntilTheFirstEmptyOne) {
  ASSERT_TRUE(WriteFile(dataFolder.Path() / "installed-packages.txt", "games.installed\n"));
  // Fields run title, image, link, hint, customer, app id; a seventh is ignored. "Two,fields" is
  // too short, the two own lines name this game by link or by app id, and "Installed" is in the
  // file written above. Reading stops at the gap, so the last line is never reached.
  UseLines({"Rally,rally.png,games.rally", "Two,fields", "Own,x.png,games.pitwall.test",
            "Own too,x.png,https://example.org,,,games.pitwall.test", "Installed,x.png,games.installed",
            "Full,https://cdn.example.org/full.png,https://example.org/full,a hint,northwind,com.northwind.full,extra",
            "", "After the gap,x.png,games.after"});
  EXPECT_THAT(Titles(), testing::ElementsAre("Rally", "Full"));

  const CrossPromoEntry& rally = *CrossPromoData::Entries()[0];
  EXPECT_EQ(rally.tileURL, std::string(CrossPromoData::TILE_PREFIX) + "rally.png");
  EXPECT_EQ(rally.appid, "games.rally");
  EXPECT_EQ(rally.hint, "");
  EXPECT_EQ(rally.customer, "");
  EXPECT_THAT(rally.linkURL, testing::StartsWith(std::string(kPlay) + "games.rally&referrer=utm_source%3Dtest"));

  const CrossPromoEntry& full = *CrossPromoData::Entries()[1];
  EXPECT_EQ(full.tileURL, "https://cdn.example.org/full.png");
  EXPECT_EQ(full.linkURL, "https://example.org/full");
  EXPECT_EQ(full.hint, "a hint");
  EXPECT_EQ(full.customer, "northwind");
  EXPECT_EQ(full.appid, "com.northwind.full");
  EXPECT_TRUE(full.allowVR);
}

TEST_F(PromoTest, AFirstEmptyLineMeansNoFeed) {
  // The second setting alone is not enough: reading starts at zp_promo_1 and ends there.
  profile = {{"defaultVariables", {{"zp_promo_2", "Two,x.png,games.two"}}}};
  Restart();
  TheAds();
  EXPECT_THAT(Titles(), testing::IsEmpty());
  EXPECT_THAT(HandOut(1), testing::ElementsAre("No promo"));
}

TEST_F(PromoTest, TheFeedIsHandedOutInRotation) {
  UseLines({"One,1.png,games.one", "Two,2.png,games.two", "Three,3.png,games.three"});
  EXPECT_THAT(HandOut(4), testing::ElementsAre("One", "Two", "Three", "One"));

  UseLines({"Only,1.png,games.only"});
  EXPECT_THAT(HandOut(3), testing::ElementsAre("Only", "Only", "Only"));

  // No zp_promo_mode here, so the start depends on the seed. A single run proves nothing, so
  // twelve seeds must give at least two different starts.
  profile = {{"defaultVariables",
              {{"zp_promo_1", "One,1.png,games.one"},
               {"zp_promo_2", "Two,2.png,games.two"},
               {"zp_promo_3", "Three,3.png,games.three"}}}};
  std::set<int> starts;
  for (std::uint64_t run = 1; run <= 12; ++run) {
    seed = run;
    Restart();
    TheAds();
    starts.insert(CrossPromoData::CurrentEntry());
  }
  EXPECT_GT(starts.size(), 1u);  // without "ordered", a start that differs from run to run
}

TEST_F(PromoTest, FeedAttributesReachTheEntryWhole) {
  UseLines({});
  const int added = CrossPromoData::AddVorthEntries(R"(<ads>
      <ad title="Kart, Pocket Edition" image="kart.png" url="games.kart" hint="Free, and no waiting"/>
      <ad title="Deals" image="https://cdn.example.org/a.png?w=300,h=200" url="https://example.org/?a=1,2"
          customer="north,wind" appid="com.north"/>
      <ad title="For cardboard" image="c.png" url="games.card" vr="CardBoard"/>
      <other title="Ignored" image="i.png" url="games.ignored"/>
    </ads>)");
  // Three ads, two added: the cardboard one is left out whatever the case of its vr value, and an
  // element other than ad is skipped.
  EXPECT_EQ(added, 2);
  // A comma in the title becomes a space beside the one already there, hence two; the other
  // attributes keep their commas.
  EXPECT_THAT(Titles(), testing::ElementsAre("Kart  Pocket Edition", "Deals"));
  const CrossPromoEntry& deals = *CrossPromoData::Entries()[1];
  EXPECT_EQ(CrossPromoData::Entries()[0]->hint, "Free, and no waiting");
  EXPECT_EQ(deals.tileURL, "https://cdn.example.org/a.png?w=300,h=200");
  EXPECT_EQ(deals.linkURL, "https://example.org/?a=1,2");
  EXPECT_EQ(deals.customer, "north,wind");
  EXPECT_EQ(deals.appid, "com.north");
}

TEST_F(PromoTest, AFeedOfTheWrongShapeAddsNothing) {
  UseLines({});
  for (const char* feed : {R"(<ad title="x" image="x.png" url="games.x"/>)", "<ads><ad", ""}) {
    log.Clear();
    EXPECT_EQ(CrossPromoData::AddVorthEntries(feed), 0);
    EXPECT_TRUE(log.Contains("[zephron] vorth data invalid!"));
  }
}

TEST_F(PromoTest, StoreLinksCarryTheirCampaign) {
  UseLines({"Own,x.png,games.one", "Theirs,x.png,com.north.two,,northwind"});
  const auto& entries = CrossPromoData::Entries();
  // The referrer is a query string inside a parameter, so its = and & are escaped as %3D and %26;
  // left plain, they would split the outer link.
  EXPECT_EQ(entries[0]->linkURL, std::string(kPlay) +
                                     "games.one&referrer=utm_source%3Dtest%26utm_medium%3Dtile%26utm_term%3Dtitle"
                                     "%26utm_content%3Dtile%26utm_campaign%3Dtest");
  EXPECT_THAT(entries[1]->linkURL, testing::HasSubstr("utm_source%3Dmosaro"));
  EXPECT_THAT(entries[1]->linkURL, testing::EndsWith("utm_campaign%3Dtest"));
  // Only the entry without a customer gets the n_ campaign; the customer's link stays as it is.
  EXPECT_THAT(entries[0]->GetLink(true), testing::EndsWith("utm_campaign%3Dn_test"));
  EXPECT_EQ(entries[0]->GetLink(false), entries[0]->linkURL);
  EXPECT_EQ(entries[1]->GetLink(true), entries[1]->linkURL);

  UseLines({"Own,x.png,604001"}, {{"target", "AppStore"}});
  ASSERT_EQ(CrossPromoData::Entries().size(), 1u);
  EXPECT_EQ(CrossPromoData::Entries()[0]->linkURL,
            "https://apps.apple.com/app/apple-store/id604001?pt=604731925&mt=8&ct=test");
}

TEST_F(PromoTest, PlaceholdersAreFilledInAndEscaped) {
  UseLines({}, {{"defaultVariables", {{"zp_promo_var", "a b&c"}}}});
  Slot<Device>().model = "Phone X";
  // Values are escaped as they go in, so the & in "a b&c" becomes %26 and does not begin a new
  // parameter. A placeholder may occur twice.
  EXPECT_EQ(CrossPromoData::GetUrlWithParameters("https://x.org/?d=@@device@@&d2=@@device@@&v=@@var@@"),
            "https://x.org/?d=android&d2=android&v=a%20b%26c");
  // The template's own text keeps its spaces, and a placeholder that is not known, here AID, stays
  // as written.
  EXPECT_EQ(CrossPromoData::GetUrlWithParameters(
                "@@appid@@ @@version@@ @@devicetype@@ @@lang@@ @@ua@@ @@did@@ @@AID@@ plain"),
            fmt::format("games.pitwall.test 1.4.0 handheld english Phone%20X {} @@AID@@ plain",
                        EscapeForUrl(Slot<Device>().uniqueId)));
  EXPECT_EQ(CrossPromoData::GetUrlWithParameters("https://x.org/plain"), "https://x.org/plain");
}

TEST_F(PromoTest, TheTrackingNameIsTheFirstThatIsThere) {
  UseLines({});
  const std::string image = std::string(CrossPromoData::TILE_PREFIX) + "rally.png";
  // Each case lacks what the one before was named by: the title, then the file name of a tile
  // under TILE_PREFIX, then the app id, then the customer, then nothing.
  const struct {
    CrossPromoEntry entry;
    const char* name;
  } cases[] = {{{"Title", image, "l", "", "cust", "app", true}, "Title"},
               {{"", image, "l", "", "cust", "app", true}, "rally.png"},
               {{"", "https://elsewhere.org/a.png", "l", "", "cust", "app", true}, "app"},
               {{"", "", "l", "", "cust", "", true}, "cust"},
               {{"", "", "l", "", "", "", true}, ""}};
  for (const auto& [entry, name] : cases) EXPECT_EQ(CrossPromoData::GetTrackingName(entry), name);
}

TEST_F(PromoTest, NotificationsHoldOneEntry) {
  UseLines({"One,1.png,games.one"});
  const auto& entry = CrossPromoData::Entries()[0];
  EXPECT_TRUE(CrossPromoData::HasNotificationSlots());
  CrossPromoData::AddForNotification(entry);
  // The second add finds the only slot taken and is dropped.
  CrossPromoData::AddForNotification(entry);
  EXPECT_EQ(CrossPromoData::GetPendingNotifications().size(), 1u);
  EXPECT_FALSE(CrossPromoData::HasNotificationSlots());
  CrossPromoData::ClearPendingNotifications();
  EXPECT_TRUE(CrossPromoData::HasNotificationSlots());
}

TEST(CrossPromoTileCrop, TheMiddleInTheShapeThreeByTwo) {
  // 600x200 is too wide: 200 high allows 300 wide, so (600 - 300) / 2 = 150 is cut on each side.
  // 300x300 is too high: 300 wide needs 200, so 50 goes at top and bottom.
  const struct {
    IVec2 size;
    CrossPromoTile::PixelRect crop;
  } cases[] = {{{600, 200}, {150, 0, 300, 200}}, {{300, 300}, {0, 50, 300, 200}}, {{300, 200}, {0, 0, 300, 200}}};
  for (const auto& [size, crop] : cases) EXPECT_EQ(CrossPromoTile::CropThreeByTwo(size), crop);
}

}  // namespace
}  // namespace pitwall
