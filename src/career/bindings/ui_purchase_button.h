#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace pitwall {

class TimedResource;

/// Buys a timed resource with cash, and then hurries it with tokens; the prefab "ui/purchase" has the named children.
/// Its event object hears "OnPurchase" and "OnHurry", with the resource's id.
class UIPurchaseButton : public Component {
 public:
  static void Describe(TypeInfo& type);

  std::string resourceID;
  /// Makes the hurry button blue instead of red.
  bool trainingMode = false;

  void SetEventObject(Object* eventObject) { _eventObject = eventObject; }
  /// The timer with its bar, shown while the resource runs.
  Widget* GetRootTimeUI() const { return rootTimer.Get(); }
  static std::string GetFormattedPrice(const TimedResource& resource, std::string_view prefix);
  void ClickButton();

 private:
  void Start() override { FindChildren(); }
  void Update() override;
  void FindChildren();
  TimedResource* Resource() const;
  void ShowFace(std::string_view term, Color color) const;

  Ref<Widget> rootPrice;
  Ref<Text> txtPrice;
  Ref<Widget> rootPriceHurry;
  Ref<Text> txtPriceHurry;
  Ref<Widget> imgButton;
  Ref<Text> txtButton;
  Ref<Widget> rootTimer;
  Ref<Image> imgFillTimer;
  Ref<Text> txtTimer;
  Ref<Object> _eventObject;
};

}  // namespace pitwall
