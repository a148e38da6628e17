/*
 * Writes two texts from the scene's race: the remaining qualifying time, refreshed on every
 * update, and the circuit's welcome, set once at the start.
 */
#include "screens/bindings/race_bindings.h"

#include "engine/assets/localisation.h"
#include "engine/scene/describe.h"
#include "engine/scene/world.h"
#include "race/sim/race_manager.h"
#include "race/sim/track/track_info.h"
#include "uikit/ui_util.h"

namespace pitwall {

void UIBindQualiyRemaining::Describe(TypeInfo& type) { type.Field("prefix", &UIBindQualiyRemaining::prefix); }

void UIBindQualiyRemaining::Start() {
  _t = GetObject().Get<Text>();
  _m = Find<RaceManager>();
  prefix = Translate("REMAINING") + " ";
}

void UIBindQualiyRemaining::Update() {
  // Does nothing unless both the text and the race manager were found.
  if (_t && _m) _t->SetText(prefix + UIUtil::GetFormattedTime(_m->GetRemainignQualiTime(), 2, false));
}

void UIBindTrackName::Describe(TypeInfo& type) { type.Field("prefix", &UIBindTrackName::prefix); }

void UIBindTrackName::Start() {
  Text* text = GetObject().Get<Text>();
  // Not kept, as the name is read only this once.
  const TrackInfo* track = Find<TrackInfo>();
  if (text && track) text->SetText(Translate("Welcome to") + " " + track->trackName);
}

}  // namespace pitwall
