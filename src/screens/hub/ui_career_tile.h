#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace pitwall {

class AbstractResource;
class TimedResource;

/// A tile of the main view: opens a screen, and shows a badge or a countdown for the resources behind it.
class UICareerTile : public Component {
 public:
  static void Describe(TypeInfo& type);

  Ref<Object> rootUI;
  std::vector<std::string> resourceIDs;

  void ClickTile();
  const AbstractResource* FindAlertedOrNewResource() const;
  /// One that wants attention, else the running one that ends first.
  const TimedResource* FindTimedResource() const;

 private:
  void Start() override;
  void Update() override;

  Ref<Widget> rootTimeUI;
  Ref<Text> txtTimeLabel;
  Ref<Image> imgTime;
  Ref<Widget> rootAlertUI;
  Ref<Text> txtAlertLabel;
};

}  // namespace pitwall
