#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/clock.h"

namespace pitwall {

struct LocalNotification {
  int id = 0;
  Instant due;
  std::string title;
  std::string description;
};

/// The notifications that are still to come, kept in the data folder. `Slot<NotificationSchedule>()`.
class NotificationSchedule {
 public:
  /// A file that cannot be read counts as an empty schedule.
  NotificationSchedule();

  /// Returns the notification's id.
  int Add(float delaySeconds, std::string title, std::string description);
  void Cancel(int id);
  void CancelAll();

  /// The earliest first.
  const std::vector<LocalNotification>& Pending() const { return _pending; }
  /// Takes the earliest off the schedule when its time has come; the device shows it until it is cancelled or the
  /// next is taken.
  std::optional<LocalNotification> TakeDue();
  bool IsShown(int id) const { return _shown == id; }

 private:
  void Save() const;

  std::vector<LocalNotification> _pending;
  std::optional<int> _shown;
  int _lastId = 0;
};

}  // namespace pitwall
