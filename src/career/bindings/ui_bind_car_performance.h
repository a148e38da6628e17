#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace pitwall {

class PerformanceResource;

/// Shows a rating of the car or a person. One that has just changed takes turns with the change.
class UIBindCarPerformance : public Component {
 public:
  static void Describe(TypeInfo& type);

  std::string resourceID;
  Ref<Image> imgFill;
  Ref<Text> txtLabel;
  /// The whole part, with the point.
  Ref<Text> txtPerformance;
  Ref<Text> txtPerformanceDecimal;

 private:
  void OnEnable() override { Show(); }
  void Update() override;
  void Show();
  const PerformanceResource* Rating() const;

  float flipChangeTm = 0;
  bool showChange = false;
};

}  // namespace pitwall
