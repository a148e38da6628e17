/*
 * Pushes key and pad events into a running engine and checks what the input service answers by
 * name. Each test starts the services first, with a profile that switches the mapper off or leaves
 * it on, and runs frames after a push so that the events take effect. Three sources are told
 * apart: the engine's own input, the mapper with its controllers, and a supplier that overrides
 * them. The last tests cover labels and the interface module that scenes receive.
 */
#include "services/input/input_mapper.h"
#include "vr_input/input/universal_standalone_input_module.h"
#include "vr_input_test.h"

namespace pitwall {
namespace {

using Zephron::UniversalInput::InputSupplier;

/// Answers `axis` and "Submit" as told.
class ScriptedSupplier : public InputSupplier {
 public:
  ScriptedSupplier(float axis, bool exclusive) : _axis(axis), _exclusive(exclusive) {}
  float GetAxis(std::string_view) override { return _axis; }
  // Tied to the axis, so a supplier made with 0 gives no answer at all, neither axis nor button.
  bool GetButtonDown(std::string_view name) override { return name == "Submit" && _axis != 0; }
  bool IsExclusive() override { return _exclusive; }

 private:
  float _axis;
  bool _exclusive;
};

// Adds nothing; it gives these tests a suite name of their own.
class ControlInputTest : public VRInputTest {};

TEST_F(ControlInputTest, EscapeIsBackAndCancelInThatLetterCaseOnly) {
  // The profile switches the mapper off on purpose, which is why no warning is expected at the
  // end.
  StartServices({{"disableInputMapper", true}});
  ASSERT_FALSE(Input().IsUsingInputMapper());
  Push(KeyEvent{Key::Escape, true});
  RunFrames();
  EXPECT_TRUE(Input().GetButtonDown("Back"));
  EXPECT_TRUE(Input().GetButtonDown("Cancel"));
  // Names are compared with their letter case. The last check of the test shows that asking for an
  // unknown name logs no warning either.
  EXPECT_FALSE(Input().GetButtonDown("back"));
  EXPECT_TRUE(Input().GetButton("Back"));

  // Held: down once, held every frame, up when it lets go.
  RunFrames();
  EXPECT_FALSE(Input().GetButtonDown("Back"));
  EXPECT_TRUE(Input().GetButton("Back"));
  Push(KeyEvent{Key::Escape, false});
  RunFrames();
  // One key serves two names, so the release is seen under Cancel as well as Back.
  EXPECT_TRUE(Input().GetButtonUp("Cancel"));
  EXPECT_FALSE(Input().GetButton("Back"));
  EXPECT_TRUE(log.Lines(LogLevel::Warning).empty());
}

TEST_F(ControlInputTest, WithoutTheMapperTheEnginesNamesAnswerAndNoControllerCounts) {
  StartServices({{"disableInputMapper", true}});
  Push(PadCountEvent{1});
  Push(PadAxisEvent{PadAxis::LeftX, -0.8f});
  Push(PadButtonEvent{PadButton::A, true});
  RunFrames(3);
  EXPECT_FLOAT_EQ(Input().GetAxis("Horizontal"), -0.8f);
  EXPECT_TRUE(Input().GetButton("Submit"));
  // The pad has just moved an axis and pressed a button, yet only use that goes through the mapper
  // is counted.
  EXPECT_FALSE(Input().WasControllerUsed());
}

TEST_F(ControlInputTest, AMissingMapperIsAWarningAndEverythingFallsThrough) {
  // An empty profile asks for the mapper, but none is provided here. The service then falls back
  // to the engine's input and says so in the log, unlike when the profile itself switches the
  // mapper off.
  StartServices(Json::object());
  EXPECT_FALSE(Input().IsUsingInputMapper());
  EXPECT_THAT(log.Lines(LogLevel::Warning),
              testing::Contains(testing::HasSubstr("input through the mapper is disabled")));
  Push(KeyEvent{Key::Escape, true});
  RunFrames();
  EXPECT_TRUE(Input().GetButtonDown("Back"));
}

TEST_F(ControlInputTest, TheKeyboardReachesTheGameThroughTheFallbackController) {
  // With true as the third argument the mapper is present, so the keys go through it and not
  // straight to the engine's names.
  StartServices(Json::object(), DeviceClass::TV, true);
  ASSERT_TRUE(Input().IsUsingInputMapper());
  // Having the mapper is not yet use; the flag turns true only after the keys below have gone
  // through it.
  EXPECT_FALSE(Input().WasControllerUsed());

  Push(KeyEvent{Key::Down, true});
  Push(KeyEvent{Key::Return, true});
  RunFrames(3);
  EXPECT_FLOAT_EQ(Input().GetAxis("Vertical"), -1);
  EXPECT_TRUE(Input().GetButton("Submit"));
  EXPECT_TRUE(Input().WasControllerUsed());

  // Blocked, the fallback controller keeps what it had, even after the keys are let go.
  Input().BlockFallbackController(true);
  Push(KeyEvent{Key::Down, false});
  RunFrames(2);
  // The key is already up, so -1 can only be the value kept from before the block.
  EXPECT_FLOAT_EQ(Input().GetAxis("Vertical"), -1);
  Input().BlockFallbackController(false);
  // No new event is needed: once unblocked, the controller reads the keys as they are now, finds
  // Down released and returns to 0.
  RunFrames();
  EXPECT_FLOAT_EQ(Input().GetAxis("Vertical"), 0);
}

TEST_F(ControlInputTest, AControllerThatComesLaterWorksTheActions) {
  StartServices(Json::object(), DeviceClass::TV, true);
  // The pad is announced after the services have started, so the mapper has to take up a
  // controller while running.
  Push(PadCountEvent{1});
  Push(PadButtonEvent{PadButton::B, true});
  RunFrames();
  EXPECT_TRUE(Input().GetButtonDown("Back"));
  // The same press answers to the action and to the button's own name.
  EXPECT_TRUE(Input().GetButtonDown("Joystick.B"));
  EXPECT_TRUE(Input().WasControllerUsed());
  RunFrames();
  EXPECT_TRUE(Input().GetButton("Back"));
  EXPECT_FALSE(Input().GetButtonDown("Back"));
  // Let go: released in that frame alone.
  Push(PadButtonEvent{PadButton::B, false});
  RunFrames();
  EXPECT_TRUE(Input().GetButtonUp("Back"));
  EXPECT_FALSE(Input().GetButton("Back"));
  Push(PadAxisEvent{PadAxis::LeftY, 1});
  RunFrames();
  EXPECT_FALSE(Input().GetButtonUp("Back"));
  EXPECT_FLOAT_EQ(Input().GetAxis("Vertical"), 1);
  // The stick too can be read by its action or by its own name, with the same value.
  EXPECT_FLOAT_EQ(Input().GetAxis("Joystick.LeftStick.Vertical"), 1);
}

TEST_F(ControlInputTest, AnOverrideSupplierWinsWhenItAnswersAndHidesTheRestOnlyIfExclusive) {
  StartServices({{"disableInputMapper", true}});
  Push(PadCountEvent{1});
  Push(PadAxisEvent{PadAxis::LeftX, 0.6f});
  RunFrames(2);
  struct Case {
    float supplied;
    bool exclusive;
    float expected;
  };
  // The pad holds 0.6 throughout. A supplied 0 lets it through unless the supplier is exclusive,
  // in which case the result is 0; a supplied -1 wins either way.
  for (const Case& c : {Case{0, false, 0.6f}, Case{0, true, 0}, Case{-1, false, -1}, Case{-1, true, -1}}) {
    SCOPED_TRACE(testing::Message() << c.supplied << (c.exclusive ? " exclusive" : ""));
    // The service takes ownership, and each supplier takes the place of the one before. No frame
    // runs in between, because the axis is asked for at the moment of the call.
    Input().SetOverrideInput(std::make_unique<ScriptedSupplier>(c.supplied, c.exclusive));
    EXPECT_FLOAT_EQ(Input().GetAxis("Horizontal"), c.expected);
  }
  // An exclusive supplier that says nothing also silences Escape.
  Input().SetOverrideInput(std::make_unique<ScriptedSupplier>(0, true));
  Push(KeyEvent{Key::Escape, true});
  RunFrames();
  EXPECT_FALSE(Input().GetButtonDown("Back"));
}

TEST_F(ControlInputTest, AHeadsetWithoutARuntimeGetsASupplierThatSaysNothing) {
  StartServices({{"vr", "Daydream"}, {"disableInputMapper", true}});
  // The profile names a headset, but no runtime answers for it, so the system reported is "none".
  EXPECT_EQ(VR().vrSystem(), "none");
  Push(KeyEvent{Key::Escape, true});
  RunFrames();
  // The silent supplier must not be exclusive, or Escape would be lost as in the test before.
  EXPECT_TRUE(Input().GetButtonDown("Back"));
}

TEST_F(ControlInputTest, LabelsAreAddedReplacedAndCleared) {
  StartServices({{"disableInputMapper", true}});
  Input().SetLabel("Daydream.Label.InsideApp", "Menu");
  // The second call for a key replaces its text.
  Input().SetLabel("Daydream.Label.InsideApp", "Pause");
  Input().SetLabel("other", "x");
  EXPECT_EQ(Input().GetLabel("Daydream.Label.InsideApp"), "Pause");
  Input().ClearLabel("other");
  // Clearing a label that does not exist must do no harm.
  Input().ClearLabel("never set");
  // A missing label reads as empty text, not as an error.
  EXPECT_EQ(Input().GetLabel("other"), "");
  Input().ClearAllLabels();
  EXPECT_EQ(Input().GetLabel("Daydream.Label.InsideApp"), "");
}

TEST_F(ControlInputTest, EachSceneGetsTheInterfaceModuleWithTheProfilesGazeSettings) {
  StartServices({{"gazeTime", 1.5}}, DeviceClass::Phone, true);
  const auto* module = Named("EventSystem").Get<Zephron::UniversalStandaloneInputModule>();
  ASSERT_NE(module, nullptr);
  EXPECT_EQ(module->mode, Zephron::UniversalStandaloneInputModule::GazeMode::GazeIfNoController);
  // Taken from gazeTime in the profile.
  EXPECT_FLOAT_EQ(module->GazeTimeInSeconds, 1.5f);

  // A module that the scene brings, switched off, is switched on rather than doubled.
  LoadScene(R"(<Object name="EventSystem"><UniversalStandaloneInputModule enabled="false" mode="Click"/></Object>)");
  RunFrames();
  const auto modules = Slot<World>().All<Zephron::UniversalStandaloneInputModule>();
  // A second module beside the scene's own would answer the same input twice.
  ASSERT_EQ(modules.size(), 1u);
  EXPECT_TRUE(modules[0]->IsEnabled());
  // The scene's Click survives, although the module made above was given GazeIfNoController. The
  // cast is needed because the list holds pointers to a base type; it holds because the list was
  // asked for this very type.
  EXPECT_EQ(static_cast<Zephron::UniversalStandaloneInputModule*>(modules[0])->mode,
            Zephron::UniversalStandaloneInputModule::GazeMode::Click);
}

TEST_F(ControlInputTest, ScenesKeepTheirOwnModulesWhileTheMapperIsOff) {
  // Only the mapper setting matters here: with it off, no module is added to the scene.
  StartServices({{"disableInputMapper", true}});
  EXPECT_TRUE(Slot<World>().All<Zephron::UniversalStandaloneInputModule>().empty());
}

}  // namespace
}  // namespace pitwall
