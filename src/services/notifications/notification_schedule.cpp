/*
 * Keeps the pending notifications sorted by due time and rewrites the whole JSON file when the
 * list changes. The constructor loads that file, Add inserts into the list, and TakeDue hands out
 * at most one entry per call, remembering it as the one shown. Due times are set and checked
 * against the device's clock.
 */
#include "services/notifications/notification_schedule.h"

#include <nlohmann/json.hpp>

#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/slots.h"
#include "engine/device/device.h"

namespace pitwall {
namespace {

std::filesystem::path SchedulePath() { return Slot<Device>().dataFolder / "notifications.json"; }

}  // namespace

NotificationSchedule::NotificationSchedule() {
  const Result<std::string> text = ReadFile(SchedulePath());
  const Result<Json> json = text ? ParseJson(*text) : text.error();
  if (!json) return;
  try {
    for (const Json& entry : *json) {
      // The time is stored as a bare tick count, so its meaning depends on the unit of
      // Instant::duration.
      _pending.push_back({entry.at("id"), Instant(Instant::duration(entry.at("due").get<std::int64_t>())),
                          entry.at("title"), entry.at("description")});
      _lastId = std::max(_lastId, _pending.back().id);
    }
  } catch (const Json::exception&) {
    // One bad entry discards those read before it too. _lastId keeps the highest id read so far.
    _pending.clear();
  }
}

int NotificationSchedule::Add(float delaySeconds, std::string title, std::string description) {
  const Instant due = Slot<Clock>().DeviceNow() + std::chrono::seconds(Saturate(std::ceil(delaySeconds)));
  // Ids run from 1 to the largest int and then start at 1 again. Taking the remainder first keeps
  // the addition from overflowing.
  _lastId = _lastId % std::numeric_limits<int>::max() + 1;
  // Inserts after entries with the same due time, so ties come out in the order they were added.
  _pending.insert(std::ranges::upper_bound(_pending, due, {}, &LocalNotification::due),
                  {_lastId, due, std::move(title), std::move(description)});
  Save();
  return _lastId;
}

void NotificationSchedule::Cancel(int id) {
  if (_shown == id) _shown.reset();
  if (std::erase_if(_pending, [&](const LocalNotification& pending) { return pending.id == id; })) Save();
}

void NotificationSchedule::CancelAll() {
  _shown.reset();
  if (!std::exchange(_pending, {}).empty()) Save();
}

std::optional<LocalNotification> NotificationSchedule::TakeDue() {
  if (_pending.empty() || _pending.front().due > Slot<Clock>().DeviceNow()) return std::nullopt;
  LocalNotification due = _pending.front();
  // Erases the entry, which is why a copy was taken. It also has to precede the next line, as
  // Cancel clears _shown for a matching id.
  Cancel(due.id);
  _shown = due.id;
  return due;
}

void NotificationSchedule::Save() const {
  Json json = Json::array();
  for (const auto& [id, due, title, description] : _pending) {
    json.push_back(
        {{"id", id}, {"due", due.time_since_epoch().count()}, {"title", title}, {"description", description}});
  }
  if (const Result<> saved = WriteFile(SchedulePath(), ToText(json)); !saved) {
    LogWarning("The notifications cannot be kept: {}", saved.error().message);
  }
}

}  // namespace pitwall
