/*
 * Sends a named event through the framework's `Analytics`, at the start if `actionAtStart` says
 * so, or whenever the described action is called. The action sends the name that it is given, not
 * the `eventName` field.
 */
#include "framework/analytics/easy_track_event.h"

#include "engine/scene/describe.h"
#include "framework/analytics/analytics.h"
#include "framework/boot/zp_api.h"

namespace pitwall {

void EasyTrackEvent::Describe(TypeInfo& type) {
  type.Field("actionAtStart", &EasyTrackEvent::actionAtStart);
  type.Field("eventName", &EasyTrackEvent::eventName);
  type.Action("TrackEvent", &EasyTrackEvent::TrackEvent);
}

void EasyTrackEvent::Start() {
  if (actionAtStart == EventAction::TrackEvent) TrackEvent(eventName);
}

void EasyTrackEvent::TrackEvent(std::string_view eventN) { Zephron::ZpApi::Analytics()->TrackEvent(eventN); }

}  // namespace pitwall
