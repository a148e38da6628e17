/*
 * Loads small scenes that contain binding components and checks what these write into the texts
 * and images. The first test changes career data and lets frames run before it looks; the second
 * calls the icon component directly and looks at once. The fixture adds the component types that
 * the scenes name.
 */
#include "career/career_components.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "support/career_test.h"
#include "uikit/ui_bind_icon.h"
#include "uikit/ui_util.h"
#include "uikit/uikit_components.h"

namespace pitwall {
namespace {

class BindingsTest : public CareerTest {
 protected:
  void SetUp() override {
    CareerTest::SetUp();
    AddUikitComponents(Slot<ComponentTypes>());
    AddCareerComponents(Slot<ComponentTypes>());
  }
};

TEST_F(BindingsTest, AnAmountBelowZeroIsRedUntilItRecovers) {
  StartSeason();
  LoadScene(R"(<Canvas>
                 <Text name="cash" color="blue"><UIBindResourceAmount resourceID="SoftCurrency"/></Text>
                 <Text name="bonus" text="unchanged"><UIBindDailyBonusTimer/></Text>
               </Canvas>)");
  const Text& cash = *Named("cash").Get<Text>();
  // A copy, since cash refers to the live text whose colour is about to change.
  const Color blue = cash.color;
  Cash().SetUnitAmount(-1500);
  RunFrames();
  EXPECT_EQ(cash.GetText(), "-1,500");
  EXPECT_EQ(cash.color, UIUtil::red);
  Cash().SetUnitAmount(0);
  RunFrames();
  EXPECT_EQ(cash.GetText(), "0");
  EXPECT_EQ(cash.color, blue);

  // The text starts as "unchanged", so an empty one shows that the binding wrote it.
  ManagementData::Player().GetDailyRewardTimer().Clear();
  RunFrames();
  EXPECT_EQ(Named("bonus").Get<Text>()->GetText(), "");
}

TEST_F(BindingsTest, APortraitChangesOnlyForAnotherPersonAndWearsTheirShirt) {
  LoadScene(
      R"(<Canvas><Image name="face"><UIBindIcon teamOverlayImage="#shirt"/></Image><Image name="shirt"/></Canvas>)");
  auto& icon = *Named("face").Get<UIBindIcon>();
  const Image& face = *Named("face").Get<Image>();
  Image& shirt = *Named("shirt").Get<Image>();

  icon.SetIcon(-12);
  EXPECT_EQ(face.texture, UIUtil::LoadCharacterIcon(-12));
  EXPECT_EQ(shirt.texture, UIUtil::LoadShirtOverlay(-1)) << "the female shirt";
  icon.SetIcon(5);
  const auto shown = face.texture;
  // Emptying the texture behind the component's back makes a repeated load visible: it would fill
  // the texture again.
  Named("face").Get<Image>()->texture = nullptr;
  icon.SetIcon(5);
  EXPECT_EQ(face.texture, nullptr) << "the same person again changes nothing";
  EXPECT_NE(shown, nullptr);

  icon.SetTeamStyle(1);
  EXPECT_EQ(shirt.color, UIUtil::GetColorForCarStyle(1));
  EXPECT_TRUE(Named("shirt").IsActive());
  // Clearing also forgets who was shown, otherwise the next call with 5 would count as a repeat
  // and leave the image as it is.
  icon.ClearIcon();
  EXPECT_FALSE(Named("shirt").IsActive());
  icon.SetIcon(5);
  EXPECT_EQ(face.texture, shown) << "after a clear the same person shows again";
}

}  // namespace
}  // namespace pitwall
