#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace pitwall {

/// Sends a framework event from a scene, without code.
class EasyTrackEvent : public Component {
 public:
  enum class EventAction { None, TrackEvent };

  static void Describe(TypeInfo& type);

  EventAction actionAtStart = EventAction::None;
  std::string eventName;

  void TrackEvent(std::string_view eventN);

 private:
  void Start() override;
};

}  // namespace pitwall
