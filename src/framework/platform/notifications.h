#pragma once

#include <string>

#include "engine/scene/component.h"

namespace pitwall::Zephron {

/// Local notifications. The schedule outlives the process; `NotificationBanner` shows them as they fall due.
class Notifications : public Component {
 public:
  static void Describe(TypeInfo& type);

  /// Every other operation does this too.
  void Initialize() { _initialized = true; }
  bool IsInitialized() const { return _initialized; }

  /// `time` seconds from now. Returns the notification's id.
  int ScheduleNotification(float time, std::string title, std::string description);
  void CancelAllNotifications();
  void CancelNotification(int id);

 private:
  void SystemInit();

  bool _initialized = false;
};

}  // namespace pitwall::Zephron
