/*
 * Shows a PerformanceResource as a label, a bar and a number split over two texts. Update turns
 * showChange over about once a second while markChange is not zero, and Show draws what that flag
 * selects. OnEnable calls Show directly, so the parts are filled before the next Update.
 */
#include "career/bindings/ui_bind_car_performance.h"

#include "career/resources/performance_resource.h"
#include "engine/core/time.h"
#include "engine/scene/describe.h"

namespace pitwall {

void UIBindCarPerformance::Describe(TypeInfo& type) {
  type.Field("resourceID", &UIBindCarPerformance::resourceID);
  type.Field("imgFill", &UIBindCarPerformance::imgFill);
  type.Field("txtLabel", &UIBindCarPerformance::txtLabel);
  type.Field("txtPerformance", &UIBindCarPerformance::txtPerformance);
  type.Field("txtPerformanceDecimal", &UIBindCarPerformance::txtPerformanceDecimal);
}

const PerformanceResource* UIBindCarPerformance::Rating() const {
  return dynamic_cast<PerformanceResource*>(AbstractResource::FindResource(resourceID));
}

void UIBindCarPerformance::Update() {
  constexpr float kFlipSeconds = 1;
  const PerformanceResource* rating = Rating();
  if (rating && rating->markChange != 0) {
    flipChangeTm += Time::Delta();
    if (flipChangeTm > kFlipSeconds) {
      flipChangeTm = 0;
      showChange = !showChange;
    }
  }
  Show();
}

void UIBindCarPerformance::Show() {
  const PerformanceResource* rating = Rating();
  if (!rating) return;
  const float change = rating->markChange;
  // Goes back to the plain rating as soon as there is no change to show, even in the middle of a
  // turn.
  showChange &= change != 0;

  if (txtLabel) {
    txtLabel->SetText(rating->GetLabel());
    txtLabel->color = rating->GetColor();
  }
  if (imgFill) {
    // A rating of 75 fills 0.75 of the bar.
    imgFill->fillAmount = rating->GetUnitAmount() / 100;
    imgFill->color = rating->GetColor();
  }

  const std::string number =
      showChange ? fmt::format("{:+.2f}", change) : fmt::format("{:.2f}", rating->GetUnitAmount());
  const Color color = !showChange ? UIUtil::white : change > 0 ? UIUtil::green : UIUtil::red;
  // Both formats end in two decimals, so "87.25" splits into "87." and "25", and a change of 0.5
  // into "+0." and "50".
  const std::size_t decimals = number.size() - 2;
  for (const auto& [text, digits] : {std::pair(txtPerformance.Get(), number.substr(0, decimals)),
                                     std::pair(txtPerformanceDecimal.Get(), number.substr(decimals))}) {
    if (!text) continue;
    text->SetText(digits);
    text->color = color;
  }
}

}  // namespace pitwall
