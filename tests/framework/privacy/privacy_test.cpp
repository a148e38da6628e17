/*
 * Drives the consent panels as a player would, by clicks and keys, and checks which topics end up
 * granted. The fixture boots under a profile that asks for consent and writes down each change as
 * topic and state. The tests then go through the quick panel, the detailed one and the C key that
 * opens it later.
 */
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text_input.h"
#include "framework/privacy/privacy_consent_ui.h"
#include "support/framework_test.h"

namespace pitwall {
namespace {

using testing::ElementsAre;
using ZP::Privacy::Behaviours::PrivacyConsentManager;
using ZP::Privacy::Behaviours::Internal::PrivacyConsentUIImpl;

/// The boot scene's own panels, under a profile that asks for consent.
class PrivacyTest : public FrameworkTest {
 protected:
  // Runs for each new engine, so a Restart also boots again. The profile has to be in place before
  // Boot, which brings up the panels.
  void OnEngineStarted() override {
    FrameworkTest::OnEngineStarted();
    UseProfile(Json::object());
    Boot();
    zpPrivacy::OnConsentChanged().Connect(*ZpApi::Instance(), [this](std::string_view topic) {
      // The state is read back through CheckConsent when the signal fires, so an entry also shows
      // that the new value was already stored.
      changes.push_back(fmt::format("{}={}", topic, zpPrivacy::CheckConsent(topic)));
    });
  }

  using ZpApi = Zephron::ZpApi;
  static PrivacyConsentUIImpl& Panels() { return *Find<PrivacyConsentUIImpl>(); }
  static void Click(Object& within) { Slot<EventSystem>().Submit(*within.GetInChildren<Button>()); }
  static void ConfirmDetails() { Click(Panels().txtDetailedOK->GetObject()); }

  std::vector<std::string> changes;
};

TEST_F(PrivacyTest, AgreeingGivesEveryConsentForGood) {
  EXPECT_TRUE(zpPrivacy::IsConsentEmpty(zpPrivacy::TOPIC_BASIC));
  ASSERT_TRUE(Panels().rootQuick->IsActiveInHierarchy());
  EXPECT_FALSE(Panels().butOK->interactable);
  EXPECT_EQ(Panels().txtQuickOK->size, 21);
  EXPECT_EQ(Panels().txtQuickPrivacy->size, 12);

  Click(Panels().butAgree->GetObject());
  Click(Panels().butOK->GetObject());
  EXPECT_THAT(changes, ElementsAre("basic=true", "personalads=true"));
  EXPECT_FALSE(Panels().IsActive());
  Restart();
  // The restart has booted again by now, so the panel had its chance to reappear and the stored
  // consent kept it away.
  EXPECT_FALSE(Panels().IsActive());
}

TEST_F(PrivacyTest, ARequiredTopicCannotBePassed) {
  Find<PrivacyConsentManager>()->ShowUI(true);
  Click(Named("personalads"));
  ConfirmDetails();
  // Only the optional topic was switched on. As basic is still refused, confirming leads back to
  // the quick panel, and Escape there quits the game.
  EXPECT_THAT(changes, ElementsAre("basic=false", "personalads=true"));
  EXPECT_TRUE(Panels().rootQuick->IsActive());
  EXPECT_FALSE(Panels().rootDetail->IsActive());
  Tap(Key::Escape);
  EXPECT_TRUE(Engine::IsQuitting());
}

TEST_F(PrivacyTest, AnOptionalTopicIsWithdrawnThroughTheCKey) {
  // Grants both topics first, so the click on personalads further down switches it off.
  Panels().ClickQuickOK();
  LoadScene(R"(<Canvas><TextInput/></Canvas>)");
  Slot<EventSystem>().SetFocus(Find<TextInput>());
  Tap(Key::C);
  EXPECT_FALSE(Panels().IsActive()) << "the player is typing";

  // This scene quits on the back key, which shows whether the Escape that closes the panel also
  // reaches the scene.
  LoadScene(R"(<Object><BackButtonCheck checkWhen="Continuous" whenTrue="Quit"/></Object>)");
  Tap(Key::C);
  Tap(Key::Escape);
  EXPECT_FALSE(Panels().IsActive());
  EXPECT_FALSE(Engine::IsQuitting()) << "the key that closed the panel goes no further";

  changes.clear();
  Tap(Key::C);
  Click(Named("personalads"));
  ConfirmDetails();
  EXPECT_THAT(changes, ElementsAre("basic=true", "personalads=false"));
  EXPECT_FALSE(Panels().IsActive());
}

}  // namespace
}  // namespace pitwall
