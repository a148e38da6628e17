/*
 * Records the order in which the engine calls components, routines and callbacks, and compares it
 * with the expected order. A Witness notes each lifecycle call in a Diary that sits in a slot, and
 * routines, mailbox replies and the draw callback note into the same list. A test loads a scene,
 * runs one or more frames and takes the notes; taking them empties the list, so each check sees
 * what has happened since the one before.
 */
#include "engine/core/mailbox.h"
#include "engine/core/time.h"
#include "engine/scene/describe.h"
#include "support/engine_test.h"

namespace pitwall {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Reached through a slot, so that free functions, components and coroutines can write to it
// without being handed the test.
struct Diary {
  std::vector<std::string> entries;
};

void Note(std::string entry) { Slot<Diary>().entries.push_back(std::move(entry)); }

// The exchange leaves an empty list behind. Call it before the step under test to drop the notes
// of the setup.
std::vector<std::string> TakeNotes() { return std::exchange(Slot<Diary>().entries, {}); }

/// Writes down every call that it gets.
class Witness : public Component {
 public:
  static void Describe(TypeInfo& type) {
    type.Field("partner", &Witness::partner);
    type.Field("wakes", &Witness::wakes);
  }

  Ref<Witness> partner;
  /// Turned on by its update.
  Ref<Object> wakes;

 private:
  void Saw(std::string_view call) const { Note(fmt::format("{} {}", GetObject().name, call)); }
  // Tells by its words whether the reference was already resolved when the component was created.
  void OnCreate() override { Saw(partner ? "created with partner" : "created"); }
  void OnEnable() override { Saw("enabled"); }
  void Start() override { Saw("started"); }
  void Update() override {
    Saw("update");
    // Switches the other object on in the middle of the update pass, which is the case that a test
    // below looks at.
    if (wakes) wakes->SetActive(true);
  }
  void Animate() override { Saw("animate"); }
  void LateUpdate() override { Saw("late"); }
  void OnDisable() override { Saw("disabled"); }
  void OnDestroy() override { Saw("destroyed"); }
};

class Life : public EngineTest {
 protected:
  // The type must be registered before a scene that has a Witness element is loaded.
  void OnEngineStarted() override { Slot<ComponentTypes>().Add<Witness>("Witness"); }
};

TEST_F(Life, ASceneIsWholeBeforeAnyoneIsCreatedAndInactiveObjectsWait) {
  LoadScene(R"(<Object name="a"><Witness partner="#b"/></Object><Object name="b" active="false"><Witness/></Object>)");
  // The reference from a to b is resolved although b comes later in the scene and is inactive; b
  // itself gets no call yet.
  EXPECT_THAT(TakeNotes(), ElementsAre("a created with partner", "a enabled"));
  // FindObject passes over inactive objects, while Named still reaches them, as the next step
  // shows.
  EXPECT_EQ(FindObject("b"), nullptr);

  Named("b").SetActive(true);
  Named("a").SetActive(false);
  // An object that loads inactive is created when it is first activated. Its Start waits for the
  // next frame.
  EXPECT_THAT(TakeNotes(), ElementsAre("b created", "b enabled", "a disabled"));
  EXPECT_THAT(FindAll<Witness>(), ElementsAre(Named("b").Get<Witness>()));

  RunFrames();
  EXPECT_THAT(TakeNotes(), ElementsAre("b started", "b update", "b animate", "b late"));
}

TEST_F(Life, WhatAnUpdateTurnsOnIsInPlaceBeforeTheFrameIsDrawn) {
  LoadScene(R"(<Object name="a"><Witness wakes="#b"/></Object><Object name="b" active="false"><Witness/></Object>)");
  TakeNotes();
  // b comes too late for this frame's update, but is started before the late pass and so is ready
  // when the frame is drawn.
  engine->Frame(kFrame, [] { Note("draw"); });
  EXPECT_THAT(TakeNotes(), ElementsAre("a started", "a update", "b created", "b enabled", "a animate", "b started",
                                       "a late", "b late", "draw"));
}

// The entry is taken by value because the coroutine goes on after its caller has returned; a
// reference to a temporary string would dangle after the wait.
Routine NoteAfter(Wait wait, std::string entry) {
  co_await wait;
  Note(entry);
}

TEST_F(Life, AFrameKeepsItsOrderAndTheOldSceneGoesBeforeTheNewOneComes) {
  AddFile("scenes/next.xml", R"(<Scene><Object name="new"><Witness/></Object></Scene>)");
  LoadScene(R"(<Object name="a"><Witness/></Object>)");
  const Ref<Witness> witness = Find<Witness>();
  // Started in the opposite order to the one in which they are due, so the notes show that the
  // kind of wait decides and not the order of starting.
  witness->StartRoutine(NoteAfter(EndOfFrame(), "end of frame"));
  witness->StartRoutine(NoteAfter(NextFrame(), "routine"));
  Slot<Mailbox>().Post([] { Note("reply"); });
  const auto callback = witness->Bind([] { Note("callback"); });
  Slot<Scenes>().Load("next");
  // Drops the notes of a's creation. The load requested above has not happened yet: the old scene
  // still lives through the whole next frame.
  TakeNotes();

  engine->Frame(kFrame, [] { Note("draw"); });
  // The witness is gone by now, so the bound callback does nothing and no "callback" turns up in
  // the notes.
  callback();
  EXPECT_THAT(TakeNotes(), ElementsAre("reply", "a started", "a update", "routine", "a animate", "a late", "draw",
                                       "end of frame", "a disabled", "a destroyed", "new created", "new enabled"));
  EXPECT_FALSE(witness);
}

TEST_F(Life, ObjectsCanOutliveASceneAndABrokenSceneReplacesNothing) {
  LoadScene(R"(<Object name="kept"/><Object name="lost"/>)");
  Named("kept").KeepAcrossScenes();
  const auto load = Slot<Scenes>().LoadAsync("missing");
  RunFrames(2);
  // A load that fails is done too, with its error set, and leaves the present scene as it was.
  EXPECT_TRUE(load->done && load->error);
  EXPECT_TRUE(FindObject("lost"));

  LoadScene("");
  EXPECT_TRUE(FindObject("kept"));
  EXPECT_FALSE(FindObject("lost"));
}

// Never returns by itself; it notes the length of each step until its host is gone.
Routine NoteSteps() {
  for (;;) {
    co_await NextFrame();
    Note(fmt::format("{:.4f}", Time::Delta()));
  }
}

TEST_F(Life, ALongOrFastFrameIsCutIntoShortSteps) {
  Object::Create("host").Add<Component>().StartRoutine(NoteSteps());
  engine->Frame(1.0f / 30);
  EXPECT_THAT(TakeNotes(), ElementsAre("0.0333"));
  // At three times the speed, 0.025 real seconds are 0.075 game seconds. Two steps of 1/30 would
  // not cover that, so the frame is cut into three equal steps of 0.025.
  Time::SetScale(3);
  engine->Frame(0.025f);
  EXPECT_THAT(TakeNotes(), ElementsAre("0.0250", "0.0250", "0.0250"));
}

class Routines : public EngineTest {
 protected:
  Component& NewHost() { return Object::Create("host").Add<Component>(); }
};

// Each inner routine must finish before the outer one goes on, so the notes come one after
// another.
Routine Outer() {
  Note("begun");
  co_await NoteAfter(RealSeconds(1), "real second");
  co_await NoteAfter(Seconds(1), "game second");
  co_await EndOfFrame();
  co_await NoteAfter(EndOfFrame(), "second end");
}

TEST_F(Routines, RunAtOnceAndWaitForTheRightKindOfTime) {
  Time::SetScale(0);
  const RoutineHandle routine = NewHost().StartRoutine(Outer());
  // A routine runs up to its first wait as soon as it is started, and 59 frames are still short of
  // a real second.
  RunFrames(59);
  EXPECT_THAT(TakeNotes(), ElementsAre("begun"));
  // With a scale of 0 the real second passes but game time stands still, so the routine hangs in
  // its second wait however long this runs.
  RunSeconds(5);
  EXPECT_THAT(TakeNotes(), ElementsAre("real second"));

  Time::SetScale(2);
  // At double speed, 30 frames make up the game second. The plain EndOfFrame falls into the last
  // of them, and the wait for a second end of frame needs one more frame.
  RunFrames(30);
  EXPECT_THAT(TakeNotes(), ElementsAre("game second"));
  RunFrames();
  EXPECT_THAT(TakeNotes(), ElementsAre("second end"));
  EXPECT_FALSE(routine.IsRunning());
}

// Calls end from inside the routine that the owner hosts. The code up to the next wait still runs,
// but "resumed" must never be noted.
Routine EndOwnOwner(Object& owner, void (*end)(Object&)) {
  co_await NextFrame();
  end(owner);
  Note("ran on");
  co_await NoteAfter(NextFrame(), "resumed");
}

TEST_F(Routines, OneThatEndsItsOwnOwnerRunsToItsNextWait) {
  const auto destroy = +[](Object& owner) { owner.Destroy(); };
  // The object is active again afterwards, yet its routines have ended: switching it back on does
  // not revive them.
  const auto blink = +[](Object& owner) {
    owner.SetActive(false);
    owner.SetActive(true);
  };
  for (const auto end : {destroy, blink}) {
    Component& host = NewHost();
    host.StartRoutine(EndOwnOwner(host.GetObject(), end));
    RunFrames(3);
    EXPECT_THAT(TakeNotes(), ElementsAre("ran on"));
  }
}

TEST_F(Routines, EndWithDeactivationButNotWithDisabling) {
  Component& host = NewHost();
  host.StartRoutine(NoteAfter(NextFrame(), "disabled"));
  host.SetEnabled(false);
  RunFrames();
  EXPECT_THAT(TakeNotes(), ElementsAre("disabled"));

  host.StartRoutine(NoteAfter(NextFrame(), "deactivated"));
  host.GetObject().SetActive(false);
  host.GetObject().SetActive(true);
  RunFrames();
  EXPECT_THAT(TakeNotes(), IsEmpty());
}

}  // namespace
}  // namespace pitwall
