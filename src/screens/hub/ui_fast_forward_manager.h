#pragma once

#include "career/bindings/ui_purchase_button.h"
#include "engine/scene/component.h"

namespace pitwall {

/// The view in which tokens end the wait for the next race.
class UIFastForwardManager : public Component {
 public:
  static void Describe(TypeInfo& type);

  Ref<UIPurchaseButton> purchase;

  void OnHurry();
  void ClickCancel();

 private:
  void Start() override { purchase->SetEventObject(&GetObject()); }
  void Update() override;
};

}  // namespace pitwall
