/*
 * Loads small scenes written in markup, changes the device or calls a component, runs frames and
 * reads back the state of the widgets. Covered are the switch by aspect ratio, the notch margins,
 * the option picker, the loading overlay and the delayed animation. Device settings are changed
 * through the device slot, and the components answer to them in the frames that follow.
 */
#include "engine/assets/localisation.h"
#include "engine/device/device.h"
#include "engine/scene/describe.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "support/engine_test.h"
#include "uikit/layout/ui_multi_value_options.h"
#include "uikit/layout/ui_standard_background.h"
#include "uikit/ui_util.h"
#include "uikit/uikit_components.h"

namespace pitwall {
namespace {

using testing::ElementsAre;

/// Notes the notices of an animation.
class Notices : public Component {
 public:
  // Offers the two methods as actions under the names that the animation calls, so a panel needs
  // only this component beside it to record them in order.
  static void Describe(TypeInfo& type) {
    type.Action("OnUIAnimationBegin", &Notices::Begin);
    type.Action("OnUIAnimationDone", &Notices::Done);
  }
  void Begin() { heard.emplace_back("begin"); }
  void Done() { heard.emplace_back("done"); }
  std::vector<std::string> heard;
};

class LayoutTest : public EngineTest {
 protected:
  void OnEngineStarted() override {
    AddUikitComponents(Slot<ComponentTypes>());
    Slot<ComponentTypes>().Add<Notices>("Notices");
  }
};

// One switcher swaps two panels, the other moves and shrinks a single panel; both watch the same
// screen.
TEST_F(LayoutTest, AScreenUpTo134TimesAsWideAsHighGetsThe43Layout) {
  LoadScene(R"(<Canvas>
                 <UIAspectRatioSwitcher wideDefault="#wide" narrow43="#narrow"/>
                 <UIAspectRatioSwitcher rescale="true" wideDefault="#moved" position="10 20"/>
                 <Panel name="wide"/><Panel name="narrow"/><Panel name="moved" offset="3 4"/>
               </Canvas>)");
  // The ratios are 1.33, 1.33, 1.34, 1.78 and 2.22. The third lies right on the limit and still
  // counts as narrow.
  for (const auto& [size, is43] : {std::pair(Vec2(1024, 768), true),
                                   {Vec2(1280, 960), true},
                                   {Vec2(1340, 1000), true},
                                   {Vec2(1280, 720), false},
                                   {Vec2(2400, 1080), false}}) {
    SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
    // The scene stays loaded while the size changes, so the step from 1340x1000 to 1280x720 also
    // shows that the moved panel gets back its own offset of 3 4 and its full scale.
    Slot<Device>().screenSize = size;
    RunFrames();
    EXPECT_EQ(Named("wide").IsActive(), !is43);
    EXPECT_EQ(Named("narrow").IsActive(), is43);
    EXPECT_EQ(Named("moved").LocalScale(), Vec3(is43 ? 0.88f : 1));
    EXPECT_EQ(Named("moved").Get<Widget>()->offset, is43 ? Vec2(10, 20) : Vec2(3, 4));
  }
}

TEST_F(LayoutTest, ANotchMovesOnlyWhatItsAdjusterSets) {
  for (const bool notch : {false, true}) {
    SCOPED_TRACE(notch);
    // Set before the scene loads, so the adjuster finds the answer from its first frame.
    Slot<Device>().hasNotch = notch;
    LoadScene(R"xml(<Canvas>
                   <Panel name="bar" anchor="Top" height="80" margin="0 4 0 4">
                     <NotchAdjuster offsetMax="-10 -32" OnNotch="#told.SetActive(true)"/>
                   </Panel>
                   <Object name="told" active="false"/>
                 </Canvas>)xml");
    RunFrames();
    const Widget& bar = *Named("bar").Get<Widget>();
    // The offset describes the upper right corner, with negative values pointing inwards: -32
    // turns into a top margin of 32 and -10 into a right margin of 10. Left 4 and bottom 0 belong
    // to the other corner and stay as the scene wrote them.
    EXPECT_EQ(bar.margin.before, notch ? Vec2(4, 32) : Vec2(4, 0)) << "left and top";
    EXPECT_EQ(bar.margin.after, notch ? Vec2(10, 0) : Vec2(4, 0)) << "right and bottom";
    EXPECT_EQ(bar.height, 80) << "a size that is not set stays";
    // The object starts inactive, so only the OnNotch action can have switched it on.
    EXPECT_EQ(EngineTest::Named("told").IsActive(), notch);
  }
}

TEST_F(LayoutTest, APickerMarksItsChoiceAndALoadingOverlayWithoutAMessageSaysLoading) {
  LoadScene(R"(<Canvas>
                 <Row name="picker"><UIMultiValueOptions selectStart="1" values="5, 10, 20" images="#a, #b, #c"/>
                   <Panel name="a"/><Panel name="b"/><Panel name="c"/>
                 </Row>
                 <Panel name="@sui-root-loading@" active="false">
                   <UIStandardBackground/>
                   <Text name="@sui-loading-txt@"/>
                   <Panel name="@sui-img-download@"/><Panel name="@sui-img-upload@"/>
                 </Panel>
               </Canvas>)");
  RunFrames();
  auto& picker = *Named("picker").Get<UIMultiValueOptions>();
  // Positions count from 0, so selectStart 1 means the second value, 10.
  EXPECT_EQ(picker.GetSelectedValue(), 10);
  picker.SetSelected(2);
  EXPECT_EQ(picker.GetSelectedValue(), 20);
  EXPECT_EQ(Named("c").Get<Widget>()->border, UIUtil::green);
  EXPECT_EQ(Named("a").Get<Widget>()->border, UIUtil::greyLight);
  // This was the choice at the start, so a grey border shows that the old mark is taken away.
  EXPECT_EQ(Named("b").Get<Widget>()->border, UIUtil::greyLight);

  Named("@sui-root-loading@").SetActive(true);
  auto& overlay = *Named("@sui-root-loading@").Get<UIStandardBackground>();
  // An empty message falls back to the translated word. The number chooses the picture: 0 shows
  // neither, 1 shows the download.
  overlay.ShowLoadingUI("", 0);
  EXPECT_EQ(Named("@sui-loading-txt@").Get<Text>()->GetText(), Translate("Loading"));
  EXPECT_FALSE(Named("@sui-img-download@").IsActive() || Named("@sui-img-upload@").IsActive());
  overlay.ShowLoadingUI("", 1);
  EXPECT_TRUE(Named("@sui-img-download@").IsActive());
  overlay.HideLoadingUI();
  // Hiding switches off the root itself, not just the text and pictures inside it.
  EXPECT_FALSE(Named("@sui-root-loading@").IsActive());
}

// Both panels have the same delay and differ only in the Animation, so a difference in what they
// hear comes from that alone.
TEST_F(LayoutTest, ADelayedPanelWithoutAnAnimationOnlyBegins) {
  LoadScene(R"(<Canvas>
                 <Panel name="still"><UIDelayAnimation delay="0.5"/><Notices/></Panel>
                 <Panel name="moving"><UIDelayAnimation delay="0.5"/><Notices/><Animation preset="Pop"/></Panel>
               </Canvas>)");
  // Half of the delay has passed: the beginning is announced at once, not when the delay is over.
  RunSeconds(0.25f);
  EXPECT_THAT(Named("moving").Get<Notices>()->heard, ElementsAre("begin"));
  // At 2.25 seconds the delay of 0.5 and the animation are both over. The still panel has nothing
  // that could finish, so its list must not grow.
  RunSeconds(2);
  EXPECT_THAT(Named("still").Get<Notices>()->heard, ElementsAre("begin"));
  EXPECT_THAT(Named("moving").Get<Notices>()->heard, ElementsAre("begin", "done"));
}

}  // namespace
}  // namespace pitwall
