/*
 * Lays out widgets, sends them pointer, key and text input, and checks their places, focus, text
 * and animations. The Ui fixture wraps widget XML in a Canvas and reads results back by object
 * name. Its input helpers push an event and then run a frame, so layout and focus have caught up
 * before the next event arrives. Places are in canvas units, which need not be the pixels of the
 * screen.
 */
#include "engine/ui/animation.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_input.h"
#include "support/engine_test.h"

namespace pitwall {
namespace {

using testing::ElementsAre;

class Ui : public EngineTest {
 protected:
  void LoadCanvas(std::string_view widgets) { LoadScene(fmt::format("<Canvas>{}</Canvas>", widgets)); }

  template <class T = Widget>
  static T& Get(std::string_view name) {
    return *Named(name).Get<T>();
  }
  /// Left, top, width and height.
  static std::vector<int> Place(std::string_view name) {
    // Rounded, because shares of a row can be fractions: 147.5 is compared as 148.
    const Rect bounds = Get(name).Bounds();
    return {RoundToInt(bounds.min.x), RoundToInt(bounds.min.y), RoundToInt(bounds.Size().x),
            RoundToInt(bounds.Size().y)};
  }
  static std::string Focus() {
    // No focus gives an empty name, so a test can compare without checking for null.
    const Control* focus = Slot<EventSystem>().Focus();
    return focus ? focus->GetObject().name : "";
  }

  // Gives each event a frame of its own. A press and a release within one frame are tested apart,
  // by pushing them directly.
  void Send(std::initializer_list<InputEvent> events) {
    for (const InputEvent& event : events) {
      Slot<Input>().Push(event);
      RunFrames();
    }
  }
  void Tap(Key key) { Send({KeyEvent{key, true}, KeyEvent{key, false}}); }
  void Click(Vec2 point) { Send({PointerEvent{point, true}, PointerEvent{point, false}}); }
};

TEST_F(Ui, RowsShareOutTheirWidthAndCloseUpAroundHiddenWidgets) {
  LoadCanvas(R"(
    <Row anchor="BottomRight" margin="20" width="50%" height="100" padding="10" gap="10">
      <Panel name="fixed" width="200" height="40"/><Panel name="one" grow="1"/><Panel name="three" grow="3"/>
    </Row>)");
  // The canvas is 1280 by 720. Less the margins 1240 are left, so the row is 620 wide, and 600
  // inside its padding. Less 200 and two gaps 380 remain, in four shares of 95: "one" gets 95 and
  // "three" 285. The fixed panel keeps its height of 40 and is centered in the 80.
  EXPECT_THAT(Place("fixed"), ElementsAre(650, 630, 200, 40));
  EXPECT_THAT(Place("three"), ElementsAre(965, 610, 285, 80));

  Named("fixed").SetActive(false);
  // A hidden widget gives up its gap as well: 600 - 10 = 590, in four shares of 147.5.
  EXPECT_THAT(Place("one"), ElementsAre(650, 610, 148, 80));
  Slot<Device>().screenSize = {1024, 768};
  // The canvas stays 1280 wide and its height follows the screen's shape: 1280 * 768 / 1024 = 960.
  // The width of the row is unchanged and it moves down by 240.
  EXPECT_THAT(Place("one"), ElementsAre(650, 850, 148, 80));
}

TEST_F(Ui, AnEdgeSpansWhatHasNoSizeOfItsOwn) {
  // A bar has no width of its own, a plate with something on it has; a side takes its height only when it has none.
  LoadCanvas(R"(
    <Panel anchor="TopLeft" width="200" height="100">
      <Bar name="bar" anchor="Bottom" margin="0 5 5 5" height="4"/>
      <Column name="wrapped" anchor="Top" margin="2"><Bar name="inner" height="3"/></Column>
      <Panel name="side" anchor="Left" width="6"/>
      <Row name="plate" anchor="Bottom"><Panel width="40" height="10"/></Row>
      <Column name="dialog" anchor="Right"><Panel width="30" height="20"/></Column>
      <Bar name="corner" anchor="BottomLeft" height="4"/>
    </Panel>)");
  // The margins on both sides come off the width, 200 - 5 - 5 = 190, and the one below lifts the
  // bar to 100 - 5 - 4 = 91.
  EXPECT_THAT(Place("bar"), ElementsAre(5, 91, 190, 4));
  EXPECT_THAT(Place("inner"), ElementsAre(2, 2, 196, 3));
  EXPECT_THAT(Place("side"), ElementsAre(0, 0, 6, 100));
  // Sized by its content and centered on its edge: (200 - 40) / 2 = 80. The dialog does the same
  // along its height: (100 - 20) / 2 = 40.
  EXPECT_THAT(Place("plate"), ElementsAre(80, 90, 40, 10));
  EXPECT_THAT(Place("dialog"), ElementsAre(170, 40, 30, 20));
  EXPECT_THAT(Place("corner"), ElementsAre(0, 96, 0, 4)) << "a corner is no edge";
}
TEST_F(Ui, TextWrapsThenShrinksAndIsCutShortLast) {
  LoadCanvas(R"(
    <Column anchor="TopLeft" width="100">
      <Text name="wrapped" size="20" lineHeight="1" wrap="true" text="Box this &lt;B>lap&lt;/b> &lt;x>"/>
      <Text name="shrunk" size="20" text="Mara Velloni"/>
      <Text name="cut" size="20" text="Mara Velloni-Okandé"/>
    </Column>)");
  // Two lines of size 20 make the height of 40.
  EXPECT_THAT(Place("wrapped"), ElementsAre(0, 0, 100, 40));
  // Tags that are known disappear whether written large or small; an unknown one stays as text.
  EXPECT_EQ(Get<Text>("wrapped").Shown(), "Box this lap <x>");
  EXPECT_FALSE(Get<Text>("shrunk").IsCutShort());
  EXPECT_LE(Get<Text>("shrunk").LetterBounds().max.x, 100);
  EXPECT_TRUE(Get<Text>("cut").IsCutShort());
  // Escaping has to undo what the parser would do with a tag, so the text comes back unchanged.
  EXPECT_EQ(ParseRichText(EscapeRichText("<b>x")).front().text, "<b>x");
}

// Asking for a place forces the layout, which shapes the text. The changes in between cancel each
// other out before the next layout, so the counter must not move, not even for the empty text.
TEST_F(Ui, AFrameThatEndsAsItBeganShapesNothing) {
  LoadCanvas(R"(<Text name="clock" text="01:12"/>)");
  Place("clock");
  const std::int64_t shaped = Slot<Fonts>().TextsShaped();
  Text& clock = Get<Text>("clock");
  clock.Show(false);
  clock.SetText("");
  clock.SetText("01:12");
  clock.Show(true);
  Place("clock");
  EXPECT_EQ(Slot<Fonts>().TextsShaped(), shaped);
}

// Shared by the tests on clicks, scrolling and focus. The list holds more buttons than fit into
// its height of 100, and the dialog, once shown, lies over the whole menu.
constexpr std::string_view kMenu = R"xml(
  <Column anchor="TopLeft" width="200">
    <Button name="top"/>
    <Button name="off" interactable="false"/>
    <Button name="open" onClick="#dialog.SetActive(true)"/>
    <ScrollView name="list" height="100">
      <Button name="first" onClick="#dialog.SetActive(true)"/><Button/><Button/><Button/><Button name="last"/>
    </ScrollView>
  </Column>
  <Panel name="dialog" style="scrim" active="false">
    <Button name="close" anchor="Center" onClick="#dialog.SetActive(false)"/>
  </Panel>)xml";

TEST_F(Ui, APressCountsOnceHoweverTheFrameIsCut) {
  LoadCanvas(kMenu);
  int clicks = 0;
  Get<Button>("top").onClick.Connect(Named("top"), [&] { ++clicks; });
  Slot<Input>().Push(PointerEvent{{20, 20}, true});
  Slot<Input>().Push(PointerEvent{{20, 20}, false});
  // Half a second is cut into several steps, while press and release arrive together at its start.
  // The click must be raised in one step and not in each.
  engine->Frame(0.5f);
  EXPECT_EQ(clicks, 1);

  Named("dialog").SetActive(true);
  Click({20, 20});
  EXPECT_EQ(clicks, 1) << "the dialog covers it";
}

TEST_F(Ui, DraggingAListScrollsItInsteadOfClicking) {
  LoadCanvas(kMenu);
  Send({PointerEvent{{20, 170}, true}, PointerEvent{{20, 165}, true}, PointerEvent{{20, 140}, true},
        PointerEvent{{20, 140}, false}});
  // The pointer moves up by 5 and then by 25. The first few units may pass before the move counts
  // as a drag, hence at least 25 and not exactly 30.
  EXPECT_GE(Get<ScrollView>("list").Position(), 25);
  EXPECT_FALSE(Named("dialog").IsActive());
}

TEST_F(Ui, TheFocusSkipsDisabledControlsStaysInADialogAndComesBack) {
  LoadCanvas(kMenu);
  Tap(Key::Down);
  EXPECT_EQ(Focus(), "top");
  // Passes over "off", which is not interactable, and lands on "open", whose click shows the
  // dialog.
  Tap(Key::Down);
  Tap(Key::Return);
  // With the dialog open, the focus cannot move back into the menu behind it.
  Tap(Key::Up);
  EXPECT_EQ(Focus(), "close");
  Tap(Key::Return);
  EXPECT_EQ(Focus(), "open");

  // Pressed and not released: the held key repeats and walks the focus through the list to its
  // end.
  Send({KeyEvent{Key::Down, true}});
  RunSeconds(1);
  EXPECT_EQ(Focus(), "last");
  // The list has scrolled to bring the focused button into view.
  EXPECT_LE(Get("last").Bounds().max.y, Get("list").Bounds().max.y);
}

TEST_F(Ui, AFocusNeverStaysOnWhatIsHiddenAndGoesWhereTheScreenPrefersOnceThatShows) {
  // Clicked, the button hides for the form: what is typed next goes into the form's first field.
  LoadCanvas(R"xml(<Column anchor="TopLeft" width="300">
    <Button name="open" height="40" text="Open" onClick="#open.SetActive(false); #form.SetActive(true)"/>
    <Column name="form" active="false"><TextInput name="field" autofocus="true"/></Column>
  </Column>)xml");
  Click({20, 20});
  RunFrames();
  EXPECT_EQ(Focus(), "field");
  Send({TextEvent{"me"}});
  EXPECT_EQ(Get<TextInput>("field").Value(), "me");

  // Put on the only control there is, the focus moves to the preferred one once it shows, but not once the player
  // has moved it.
  LoadCanvas(R"(<Column anchor="TopLeft" width="300">
    <Button name="start" height="40" text="Start" autofocus="true" active="false"/>
    <Button name="options" height="40" text="Options"/>
  </Column>)");
  Tap(Key::Down);
  EXPECT_EQ(Focus(), "options");
  // The focus is on "options" because nothing else was there to take it, so the preferred control
  // may still claim it.
  Named("start").SetActive(true);
  RunFrames();
  EXPECT_EQ(Focus(), "start");
  Tap(Key::Down);
  EXPECT_EQ(Focus(), "options");
  // Hides and shows the preferred control once more. The player has chosen "options" in the
  // meantime, so this time the focus stays.
  Named("start").SetActive(false);
  RunFrames();
  Named("start").SetActive(true);
  RunFrames();
  EXPECT_EQ(Focus(), "options");
}

TEST_F(Ui, TypedTextIsEditedByCharacterBoundedAndMasked) {
  LoadCanvas(R"(<TextInput name="field" anchor="TopLeft" width="300" maxLength="4" masked="true"/>)");
  Click({20, 20});
  // The line break is dropped and the limit of 4 counts characters, not bytes, so "aé€b" is kept.
  // Left moves in front of the b, and Backspace then removes the whole €, three bytes in UTF-8.
  Send({TextEvent{"aé\n€bcd"}});
  Tap(Key::Left);
  Tap(Key::Backspace);
  Place("field");
  EXPECT_EQ(Get<TextInput>("field").Value(), "aéb");
  EXPECT_EQ(Get<TextInput>("field").Shown(), "•••");
}

TEST_F(Ui, AnAnimationReachesItsEndAndRaisesItsEventsInOrder) {
  LoadCanvas(R"xml(
    <Panel name="card">
      <Animation onFinished="#hint.SetActive(false)">
        <track property="OffsetX" values="0, 100" duration="1" ease="Linear"/>
        <cue time="0.4" onReached="#hint.SetActive(true)"/>
      </Animation>
    </Panel>
    <Panel name="hint" active="false"/>)xml");
  RunSeconds(0.5f);
  // Halfway through a linear track from 0 to 100; the cue at 0.4 has already been reached and has
  // shown the hint.
  EXPECT_NEAR(Get("card").offset.x, 50, 0.01f);
  EXPECT_TRUE(Named("hint").IsActive());
  RunSeconds(1);
  // The run goes past the end of the track, but the value stops exactly at its last one. The hint
  // is hidden again because onFinished comes after the cue.
  EXPECT_EQ(Get("card").offset.x, 100);
  EXPECT_FALSE(Named("hint").IsActive());
}

}  // namespace
}  // namespace pitwall
