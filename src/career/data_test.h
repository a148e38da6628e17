#pragma once

#include "engine/scene/component.h"

namespace pitwall {

class Text;

/// A debug panel that buys the next level of the facilities and watches it arrive.
class DataTest : public Component {
 public:
  static void Describe(TypeInfo& type);

  Ref<Text> txtTimer;
  Ref<Text> txtAmount;
  Ref<Text> txtCash;

  void OnPurchase();

 private:
  void Start() override;
  void Update() override;
};

}  // namespace pitwall
