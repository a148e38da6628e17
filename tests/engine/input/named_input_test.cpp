/*
 * Decodes small JSON maps from action names to sources, then reads the actions while events are
 * pushed into the engine's input. Pushed events are followed by a frame before the action is read,
 * as a press is told apart from a hold by the frame it falls in.
 */
#include "engine/input/named_input.h"

#include "support/engine_test.h"

namespace pitwall {
namespace {

class NamedInputTest : public EngineTest {};

TEST_F(NamedInputTest, ABadSourceIsAnErrorThatNamesIt) {
  // An unknown pad or mouse control, a bare string instead of a list, a number as source and a
  // list at the top level are all refused.
  for (const char* file : {R"({"Jump": ["pad:Z"]})", R"({"Jump": ["mouse:w"]})", R"({"Jump": "Space"})",
                           R"({"Jump": [3]})", R"(["Space"])"}) {
    SCOPED_TRACE(file);
    EXPECT_FALSE(NamedInput::Decode(file, "actions.json"));
  }
  const Result<NamedInput> bad = NamedInput::Decode(R"({"Jump": ["Spacebar"]})", "actions.json");
  ASSERT_FALSE(bad);
  EXPECT_THAT(bad.error().message, testing::HasSubstr("Spacebar"));
}

TEST_F(NamedInputTest, AnAxisAddsItsSourcesUpAndCountsAsAButtonFromHalfway) {
  const Result<NamedInput> named = NamedInput::Decode(R"({"Steer": ["Right", "-Left", "pad:LeftX"]})", "");
  ASSERT_TRUE(named);
  Input& input = Slot<Input>();
  input.Push(PadCountEvent{1});
  input.Push(PadAxisEvent{PadAxis::LeftX, 0.3f});
  RunFrames();
  EXPECT_FLOAT_EQ(named->GetAxis(input, "Steer"), 0.3f);
  // 0.3 lies below the halfway mark, so the axis moves but the button is not held.
  EXPECT_FALSE(named->GetButton(input, "Steer").held);

  input.Push(KeyEvent{Key::Right, true});
  RunFrames();
  // Key and stick add up to 1 + 0.3, which is limited to 1.
  EXPECT_FLOAT_EQ(named->GetAxis(input, "Steer"), 1);
  EXPECT_TRUE(named->GetButton(input, "Steer").pressed);
  RunFrames();
  EXPECT_TRUE(named->GetButton(input, "Steer").held);
  EXPECT_FALSE(named->GetButton(input, "Steer").pressed);

  // A key that pushes the other way counts as a press too; the axis sums them.
  input.Push(KeyEvent{Key::Left, true});
  // Now 1 - 1 + 0.3 leaves the stick alone.
  RunFrames();
  EXPECT_FLOAT_EQ(named->GetAxis(input, "Steer"), 0.3f);
  input.Push(KeyEvent{Key::Left, false});
  input.Push(KeyEvent{Key::Right, false});
  RunFrames(2);
  // Both keys are up, but the stick still rests at 0.3, too little to hold the button.
  EXPECT_FALSE(named->GetButton(input, "Steer").held);
  EXPECT_FLOAT_EQ(named->GetAxis(input, "Unknown"), 0);
}

}  // namespace
}  // namespace pitwall
