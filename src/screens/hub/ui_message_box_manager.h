#pragma once

#include <string>

#include "engine/scene/component.h"

namespace pitwall {

/// The hub's message popup. It shows what `Slot<Message>()` holds when it is opened.
class UIMessageBoxManager : public Component {
 public:
  static void Describe(TypeInfo& type);

  Ref<Object> buttonRace;
  Ref<Object> buttonBack;
  Ref<Object> buttonClose;

  struct Message {
    std::string messageTitle;
    std::string messageBody;
    bool enableBackRaceButtons = false;
  };

 private:
  void OnEnable() override;
};

}  // namespace pitwall
