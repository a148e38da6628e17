/*
 * Polls the notification schedule and shows one due entry at a time. Update holds the current one
 * until its time is up or the schedule no longer reports it as shown, then takes the next.
 */
#include "framework/platform/notification_banner.h"

#include "engine/core/time.h"
#include "engine/scene/describe.h"
#include "services/notifications/notification_schedule.h"

namespace pitwall {

void NotificationBanner::Describe(TypeInfo& type) {
  type.Field("root", &NotificationBanner::root);
  type.Field("txtTitle", &NotificationBanner::txtTitle);
  type.Field("txtDescription", &NotificationBanner::txtDescription);
  type.Field("seconds", &NotificationBanner::seconds);
}

Result<> NotificationBanner::Validate() const {
  if (!root || !txtTitle || !txtDescription) return Fail("a banner needs root, txtTitle and txtDescription");
  return {};
}

void NotificationBanner::Update() {
  NotificationSchedule& schedule = Slot<NotificationSchedule>();
  // A notification that is cancelled while it shows goes away, as on a device.
  if (Time::RealNow() < _shownUntil && schedule.IsShown(_shownId)) return;
  // Comes before the early return, so the banner is hidden when nothing is due.
  root->SetActive(false);
  const std::optional<LocalNotification> due = schedule.TakeDue();
  if (!due) return;
  _shownId = due->id;
  txtTitle->SetText(due->title);
  txtDescription->SetText(due->description);
  root->SetActive(true);
  // With the default 5 seconds, a banner taken at 100.0 holds until 105.0.
  _shownUntil = Time::RealNow() + seconds;
}

}  // namespace pitwall
