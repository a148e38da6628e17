#pragma once

#include "engine/ui/text.h"

namespace pitwall {

/// Shows the local notifications that fall due while the game runs, one after the other.
class NotificationBanner : public Component {
 public:
  static void Describe(TypeInfo& type);

  Ref<Object> root;
  Ref<Text> txtTitle;
  Ref<Text> txtDescription;
  float seconds = 5;

  Result<> Validate() const override;

 private:
  void Update() override;

  double _shownUntil = 0;
  int _shownId = 0;
};

}  // namespace pitwall
