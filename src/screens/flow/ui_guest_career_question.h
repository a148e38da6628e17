#pragma once

#include <cstdint>
#include <functional>

#include "engine/scene/component.h"

namespace pitwall {

class Text;

/// The main menu's question before a sign-in replaces the guest career on this device with the account's own
/// (`CloudDataHelper::GuestCareerQuestion`). Its object is the panel; Back, and going away unanswered, keep the guest.
class UIGuestCareerQuestion : public Component {
 public:
  static void Describe(TypeInfo& type);

  /// Says how many races the guest career has, in "{0}".
  Ref<Text> txtBody;

  void Ask(std::int64_t races, std::function<void(bool replace)> answer);
  bool IsAsking() const { return static_cast<bool>(_answer); }

  void ClickReplace() { Answer(true); }
  void ClickKeep() { Answer(false); }

 private:
  void OnDestroy() override { Answer(false); }
  void Answer(bool replace);

  std::function<void(bool)> _answer;
};

}  // namespace pitwall
