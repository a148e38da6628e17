#pragma once

#include <functional>

#include "engine/core/result.h"
#include "engine/scene/component.h"

namespace pitwall {

class Text;

/// The store's question before a purchase (prefab "store/confirm"): buy, or decline. Back and going away unanswered
/// decline.
class StoreConfirmDialog : public Component {
 public:
  static void Describe(TypeInfo& type);

  Ref<Text> txtTitle;
  Ref<Text> txtDescription;
  Ref<Text> txtPrice;

  std::function<void(Result<>)> onAnswer;

  void ClickBuy() { Answer({}); }
  void ClickDecline() { Answer(Fail("The purchase was declined")); }

 private:
  void Update() override;
  void OnDestroy() override { Answer(Fail("The purchase was not confirmed")); }
  void Answer(Result<> result);
};

}  // namespace pitwall
