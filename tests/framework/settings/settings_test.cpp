/*
 * Checks where a setting's value comes from: the profile's defaults, the online file or the
 * variables given at boot, each with or without the prefix of the drawn variant. Some tests fill
 * the online settings by hand, others fetch them from the loopback server. The rest covers how the
 * variant is drawn and kept, which values may change the profile, and how a failed download lets
 * the start go on.
 */
#include "engine/core/time.h"
#include "framework/online_test.h"
#include "framework/settings/ab_helper.h"
#include "framework/settings/zp_settings.h"

namespace pitwall {
namespace {

using namespace Zephron;
using testing::ElementsAre;
using SettingsTest = FrameworkTest;
using OnlineSettingsTest = OnlineTest;

TEST_F(SettingsTest, TheVariantsNameComesFirstAndOnlineBeforeDefault) {
  // Both choices in zp_ab are B, so the draw is certain to give the variant whose names begin with
  // "B_".
  UseProfile(
      {{"defaultVariables",
        {{"zp_ab", "B;B"}, {"shared", "mine"}, {"a", "1"}, {"B_b", "2"}, {"c", "3"}, {"B_zp_ads_cooldown", "45"}}},
       {"flags", {"noExit"}}});
  Settings::onlineSettings() = {{"B_a", "online"}, {"b", "online"}, {"c", "online"}, {"B_d", ""}, {"d", "plain"}};
  Boot({.variables = {{"e", "1"}, {"e", "2.5"}}});

  EXPECT_EQ(zpSettings::GetVariable("shared"), "mine");
  EXPECT_EQ(zpSettings::GetVariable("a"), "online");
  // The prefixed default B_b beats the plain online b. The order is thus prefixed online, prefixed
  // default, plain online, plain default.
  EXPECT_EQ(zpSettings::GetVariable("b"), "2");
  EXPECT_EQ(zpSettings::GetVariable("c"), "online");
  // The empty B_d still hides the plain d. Only a caller that passes a fallback gets that in place
  // of the empty text.
  EXPECT_EQ(zpSettings::GetVariable("d"), "");
  EXPECT_EQ(zpSettings::GetVariable("d", "x"), "x");
  EXPECT_EQ(zpSettings::GetVariable("absent"), std::nullopt);
  // "e" is given twice and the later 2.5 holds. It is no whole number, so GetVariableInt returns
  // its fallback of 7.
  EXPECT_EQ(ZpApi::Settings()->GetVariableFloat("e", 7), 2.5f);
  EXPECT_EQ(ZpApi::Settings()->GetVariableInt("e", 7), 7);
  EXPECT_EQ(ZpApi::Settings()->Profile().adCooldownTime, 45)
      << "the profile is patched again once the variant is known";
  EXPECT_TRUE(zpSettings::HasBuildFlag("noExit"));
  EXPECT_FALSE(zpSettings::HasBuildFlag("noexit"));
}

TEST_F(SettingsTest, TheVariantIsDrawnInTheFirstRunOnly) {
  const auto variantWith = [&](const char* list) {
    Restart();
    Boot({.variables = {{"zp_ab", list}}});
    return ABHelper::GetABId();
  };
  const auto reinstall = [&] {
    // The engine is destroyed before its folder is emptied, so the next one starts without a
    // stored variant.
    engine.reset();
    remove_all(dataFolder.Path());
  };
  std::set<std::string> drawn;
  for (seed = 1; seed <= 12; ++seed) {
    reinstall();
    const std::string variant = variantWith("A;B;C");
    drawn.insert(variant);
    // Without a reinstall the second run keeps its variant, even though the new list does not
    // contain it.
    if (seed == 1) EXPECT_EQ(variantWith("X;Y"), variant);
  }
  EXPECT_THAT(drawn, ElementsAre("A", "B", "C"));

  reinstall();
  // A single choice gives no variant. That result is kept as well, so the longer list in the next
  // run no longer leads to a draw.
  EXPECT_EQ(variantWith("A"), "");
  EXPECT_EQ(variantWith("A;B"), "");
}

TEST_F(SettingsTest, OnlyUsableValuesReachTheProfile) {
  UseProfile(
      {{"adCooldownTime", 30}, {"rewardedGivesCooldown", false}, {"getMoreLink", "old"}, {"adsPriority", "a;b"}});
  // No Boot follows; the values set here already show in the profile read below.
  Settings::onlineSettings() = {
      {"zp_ads_cooldown", "abc"},          {"zp_ads_nativeadweight", "12.9"},      {"zp_ads_rwdgivescooldown", "False"},
      {"zp_ads_vrgivescooldown", "false"}, {"zp_ads_videoadsrewardamount", "1.5"}, {"zp_ads_gmg", ""}};
  const BuildProfile& profile = ZpApi::Settings()->Profile();
  // "abc" is no number, so the 30 stays. The weight of "12.9" is cut to 12, whereas the reward
  // amount refuses "1.5" and keeps 100.
  EXPECT_EQ(profile.adCooldownTime, 30);
  EXPECT_EQ(profile.nativeAdWeight, 12);
  EXPECT_EQ(profile.videoAdsRewardAmount, 100);
  // Only the lower-case "false" switches a flag off here: "False" turns this one on although the
  // profile had it off.
  EXPECT_TRUE(profile.rewardedGivesCooldown);
  EXPECT_FALSE(profile.vrGivesCooldown);
  // An empty text is a usable value for a link and replaces "old"; adsPriority has no online entry
  // and stays.
  EXPECT_EQ(profile.getMoreLink, "");
  EXPECT_EQ(profile.adsPriority, "a;b");
}

TEST_F(SettingsTest, SomeTelevisionBoxesAreKnownByTheirModel) {
  Slot<Device>().deviceClass = DeviceClass::Tablet;
  // The model is compared with regard to case. In capitals it makes the device a television, even
  // though its class still says tablet.
  Slot<Device>().model = "amazon aftmm";
  EXPECT_EQ(zpSettings::deviceType(), DeviceType::Handheld);
  Slot<Device>().model = "Amazon AFTMM";
  EXPECT_EQ(ZpApi::GetPlatformString(), "androidtv");
}

TEST_F(OnlineSettingsTest, TheFirstEntryThatAppliesOverridesTheDefault) {
  Serve("/settings.xml", R"(<settings><properties>
      <prop name="shared" value="tv" platform="androidtv"/>
      <prop name="shared" value="other" profile="phone"/>
      <prop name="shared" value="online" platform="Android" profile="TEST"/>
      <prop name="shared" value="late"/>
      <prop name="empty" value=""/>
      <prop name="valueless"/>
    </properties><properties><prop name="second" value="list"/></properties></settings>)");
  Boot();
  // The first two entries are for another platform or profile, the third applies, and "late" comes
  // after it. An empty value is kept, an entry without one is skipped, and the second list is not
  // read.
  EXPECT_EQ(Settings::onlineSettings(), (StringMap<std::string>{{"shared", "online"}, {"empty", ""}}));
  EXPECT_EQ(zpSettings::GetVariable("shared"), "online");
  // The @@rnd@@ in the fixture's address has been replaced by digits when the request goes out.
  EXPECT_THAT(TakeRequests().at(0).get_param_value("r"), testing::MatchesRegex("[0-9]+"));
  EXPECT_THAT(log.Lines(LogLevel::Warning), testing::IsEmpty());
}

TEST_F(OnlineSettingsTest, WhatItSetsIsInForceForTheConsentPanel) {
  // The online file has to be read before the panel decides whether to show itself, or this value
  // would come too late.
  Serve("/settings.xml",
        R"(<settings><properties><prop name="zp_privacy_consent" value="FALSE"/></properties></settings>)");
  Boot();
  EXPECT_FALSE(Named("quick").IsActiveInHierarchy());
}

TEST_F(OnlineSettingsTest, ABadReplyIsAWarningAndTheStartUpGoesOn) {
  const std::string unavailable = "[zephron] online settings not available or time-out on request!";
  const std::string invalid = "[zephron] online settings file was invalid!";
  // The arrangement runs between Restart and Boot, since the restart sets up Web anew and Boot
  // makes the request. Clearing the log leaves just the warnings of this start.
  const auto warnings = [&](const std::function<void()>& arrange) {
    Restart();
    log.Clear();
    arrange();
    Boot();
    EXPECT_EQ(zpSettings::GetVariable("shared"), "yes");
    return log.Lines(LogLevel::Warning);
  };

  // An empty body counts as no reply at all, while broken XML or a root with another spelling
  // counts as an invalid file.
  EXPECT_THAT(warnings([&] { Serve("/settings.xml", ""); }), ElementsAre(unavailable));
  EXPECT_THAT(warnings([&] { Serve("/settings.xml", "<settings><properties>"); }), ElementsAre(invalid));
  EXPECT_THAT(warnings([&] { Serve("/settings.xml", "<Settings/>"); }), ElementsAre(invalid));
  EXPECT_THAT(warnings([&] {
                // The clock must run on while the reply hangs, or the timeout would not be
                // reached. It strikes after about 7 seconds and is followed by the general
                // warning.
                Slot<Web>().SetWaitsForReplies(false);
                Serve("/settings.xml", "<settings/>", Delivery::StallsHalfway);
              }),
              ElementsAre("[zephron] timeout on online settings!", unavailable));
  EXPECT_NEAR(Time::RealNow(), 7, 0.2);
  // Comes last because the fixture does not start the server again.
  EXPECT_THAT(warnings([&] { StopServer(); }), ElementsAre(unavailable));
}

}  // namespace
}  // namespace pitwall
