/*
 * Passes requests on to the shared NotificationSchedule and itself keeps only the flag that says
 * it is initialized, which each request sets first.
 */
#include "framework/platform/notifications.h"

#include "engine/scene/describe.h"
#include "framework/boot/zp_api.h"
#include "framework/settings/settings.h"
#include "services/notifications/notification_schedule.h"

namespace pitwall::Zephron {

void Notifications::Describe(TypeInfo& type) { type.Action("SystemInit", &Notifications::SystemInit); }

void Notifications::SystemInit() {
  // With the profile's switch off, the flag stays unset until the first request or an explicit
  // Initialize.
  if (ZpApi::Settings()->Profile().initNotificationsOnStart) Initialize();
}

int Notifications::ScheduleNotification(float time, std::string title, std::string description) {
  Initialize();
  return Slot<NotificationSchedule>().Add(time, std::move(title), std::move(description));
}

void Notifications::CancelAllNotifications() {
  Initialize();
  Slot<NotificationSchedule>().CancelAll();
}

void Notifications::CancelNotification(int id) {
  Initialize();
  Slot<NotificationSchedule>().Cancel(id);
}

}  // namespace pitwall::Zephron
