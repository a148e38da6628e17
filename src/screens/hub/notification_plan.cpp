/*
 * Turns the career's running timers into reminders and schedules them on the device. Plan chooses
 * them without touching the device, so GenerateLocalNotifications can use the same choice for a
 * mere check and for the real scheduling.
 */
#include "screens/hub/notification_plan.h"

#include <vector>

#include "career/career.h"
#include "engine/assets/localisation.h"
#include "engine/storage/preferences.h"
#include "framework/boot/zp_api.h"
#include "framework/platform/notifications.h"

namespace pitwall {
namespace {

// Borrows the career's timer instead of copying it, so a plan must be used up before that data
// changes.
struct Reminder {
  const SecureTimer* timer;
  std::string_view title;
  std::string_view message;
};

const SecureTimer* GetSoonestDriverTimer() {
  const SecureTimer* soonest = nullptr;
  for (const DriverResource* driver : ManagementData::Drivers().GetDrivers()) {
    const SecureTimer& timer = driver->currentTraining.GetTimer();
    if (!driver->IsUnderContract() || !timer.IsRunning()) continue;
    if (!soonest || timer.GetEndTime() < soonest->GetEndTime()) soonest = &timer;
  }
  return soonest;
}

std::vector<Reminder> Plan() {
  const SecureTimer& race = ManagementData::Season().GetNextRaceTimer().GetTimer();
  const SecureTimer& daily = ManagementData::Player().GetDailyRewardTimer();
  const SecureTimer& facility = ManagementData::FacilitiesStaff().Facilities.GetTimer();
  const SecureTimer* training = GetSoonestDriverTimer();

  std::vector<Reminder> plan;
  if (race.IsRunning()) {
    plan.push_back({&race, "RACE DAY", "Start your next Race!"});
  } else if (daily.IsRunning()) {
    plan.push_back({&daily, "DAILY REWARD", "Claim your daily reward."});
  }
  // The earlier end wins: a building done at 100 beats a training done at 160. On a tie the
  // training is taken, as the comparison is strict.
  if (facility.IsRunning() && (!training || training->GetEndTime() > facility.GetEndTime())) {
    plan.push_back({&facility, "FACILITY READY", "You can now hire more staff!"});
  } else if (training) {
    plan.push_back({training, "DRIVER TRAINING", "Driver training completed. Start new training!"});
  }
  return plan;
}

}  // namespace

bool GenerateLocalNotifications(bool checkOnly) {
  const std::vector<Reminder> plan = Plan();
  if (checkOnly) {
    // Set when there is something to announce; an empty plan does not reset it.
    if (!plan.empty()) Slot<Preferences>().SetInt("notirequested", 1);
    return !plan.empty();
  }

  Zephron::Notifications& device = *Zephron::ZpApi::Notifications();
  // Runs for an empty plan too, so reminders of timers that have stopped do not linger.
  device.CancelAllNotifications();
  for (const Reminder& reminder : plan) {
    // Converts to seconds as a float: a minute and a half is passed as 90.0.
    const std::chrono::duration<float> delay = reminder.timer->GetRemainingTime();
    device.ScheduleNotification(delay.count(), Translate(reminder.title), Translate(reminder.message));
  }
  return !plan.empty();
}

}  // namespace pitwall
