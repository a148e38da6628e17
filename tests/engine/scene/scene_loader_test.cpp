/*
 * Loads scenes and prefabs from XML text and checks the objects that come out, or the error that
 * comes back. Crew and Stint describe their fields and actions to the engine, and the loader fills
 * them by those names, including lists, nested structures, references and event calls. The tests
 * follow a reference through a copy, a parameter through a prefab, and a range of mistakes through
 * to their messages.
 */
#include "engine/scene/scene_loader.h"

#include "engine/scene/describe.h"
#include "support/engine_test.h"

namespace pitwall {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Scene files write the values in lower case, as in compound="hard", while error messages list
// them as they are spelled here.
enum class Compound { Soft, Hard };

struct Stint {
  static void Describe(TypeInfo& type) {
    type.Field("compound", &Stint::compound);
    type.Field("box", &Stint::box);
  }

  Compound compound = Compound::Soft;
  Ref<Object> box;
};

// Has one field of each kind that the tests need: a list of numbers, a color, a list of structures
// and an event.
class Crew : public Component {
 public:
  static void Describe(TypeInfo& type) {
    type.Field("laps", &Crew::laps);
    type.Field("color", &Crew::color);
    type.Field("stints", &Crew::stints);
    type.Field("onStop", &Crew::onStop);
    // Actions can be called from an event in a scene file or through SendMessage. Their parameter
    // types decide how an argument is read: "#car" becomes an object, 1 a number.
    type.Action("Serve", &Crew::Serve);
    type.Action("AddLap", &Crew::AddLap);
  }

  void Serve(Object& car) { served = &car; }
  void AddLap(int lap) { laps.push_back(lap); }

  std::vector<int> laps;
  Color color;
  std::vector<Stint> stints;
  Event onStop;
  // Not described above, so a scene file cannot set it; only Serve does.
  Ref<Object> served;
};

class SceneFiles : public EngineTest {
 protected:
  void OnEngineStarted() override { Slot<ComponentTypes>().Add<Crew>("Crew"); }
};

TEST_F(SceneFiles, ACopyKeepsOutsideReferencesAndRedirectsInsideOnes) {
  LoadScene(R"xml(
    <Object name="wall"><Crew/></Object>
    <Object name="car">
      <Crew laps="1, 2" color="green 50%" onStop="#wall.Serve(#car); #box.SetActive(false)">
        <stints compound="hard" box="#box"/>
      </Crew>
      <Object name="box"/>
    </Object>)xml");
  // Adds a lap after loading, so a copy that holds 1, 2, 3 was made from the live object and not
  // from its XML.
  Named("car").SendMessage("AddLap", 3);

  Object& copy = Named("car").Copy(nullptr);
  Crew& crew = *copy.Get<Crew>();
  crew.onStop.Invoke();

  EXPECT_THAT(crew.laps, ElementsAre(1, 2, 3));
  EXPECT_EQ(crew.color, Color::Hex(0x2BC26E, 0.5f));
  EXPECT_EQ(crew.stints.at(0).compound, Compound::Hard);
  EXPECT_EQ(crew.stints.at(0).box, copy.FindChild("box"));
  // The wall lies outside the copied object, so the copy's event calls the same wall; #car lies
  // inside it, so the argument has become the copy.
  EXPECT_EQ(Named("wall").Get<Crew>()->served, &copy);
  EXPECT_FALSE(copy.FindChild("box")->IsActive());
  EXPECT_TRUE(Named("box").IsActive());
}

TEST_F(SceneFiles, APrefabTakesParametersAttributesAndChildren) {
  // The 5 on the outer element is the default for $(laps). The Slot element marks where the
  // children given by the user of the prefab go.
  AddFile(PrefabPath("garage"), R"xml(
    <Prefab laps="5"><Object><Crew laps="$(laps)"/><Object name="bay"><Slot/></Object></Object></Prefab>)xml");
  LoadScene(R"(<Prefab source="garage" name="ours" laps="7" position="1 0 0"><Object name="car"/></Prefab>)");

  EXPECT_THAT(Named("ours").Get<Crew>()->laps, ElementsAre(7));
  // The child lands in the slot under bay and is placed relative to the prefab's root, whose
  // position it therefore shares.
  EXPECT_EQ(Named("car").Path(), "ours/bay/car");
  EXPECT_EQ(Named("car").Position(), Vec3(1, 0, 0));
  EXPECT_THAT((*Instantiate("garage"))->Get<Crew>()->laps, ElementsAre(5));
}

TEST_F(SceneFiles, EveryMistakeIsRefusedWithFileAndLine) {
  AddFile(PrefabPath("loop"), R"(<Prefab><Prefab source="loop"/></Prefab>)");
  // Pairs a piece of XML with a part of the message expected for it. Two objects named b, for
  // instance, make "#b" ambiguous.
  const std::pair<const char*, const char*> kCases[] = {
      {R"(<Krew/>)", "test.xml:2: <Krew>: unknown type"},
      {R"(<Crew lapz="1"/>)", "test.xml:2: <Crew>: unknown field \"lapz\""},
      {R"(<Crew laps="one"/>)", "laps: \"one\" is not a whole number"},
      {R"(<Crew style="fancy"/>)", "unknown style \"fancy\""},
      {R"xml(<Crew onStop="#nobody.AddLap(1)"/>)xml", "there is no object \"#nobody\""},
      {R"xml(<Crew onStop="#.Refuel()"/>)xml", "has no action \"Refuel\""},
      {R"(<Crew><stints compound="wet"/></Crew>)", "\"wet\" is none of Soft, Hard"},
      {R"(<Crew><stints box="#b"/></Crew><Object name="b"/><Object name="b"/>)", "could be"},
      {R"(<Prefab source="loop"/>)", "contains itself"},
      {R"(<Crew>)", "test.xml:2:"},
  };
  for (const auto& [xml, message] : kCases) {
    const Result<> loaded = TryLoadScene(fmt::format("<Object>\n{}</Object>", xml));
    ASSERT_FALSE(loaded) << xml;
    EXPECT_THAT(loaded.error().message, HasSubstr(message));
  }
  RunFrames();
  EXPECT_TRUE(Slot<World>().Roots().empty());
}

}  // namespace
}  // namespace pitwall
