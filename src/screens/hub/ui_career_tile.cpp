/*
 * Each frame a tile looks up its resources by ID and picks one of two displays: a badge if one of
 * them wants attention, otherwise a countdown for the running timer that ends first. With neither,
 * both widgets stay hidden. The widgets are found by name in Start, and Update relies on them. A
 * click passes rootUI to the hub, which makes it the current view.
 */
#include "screens/hub/ui_career_tile.h"

#include "career/resources/timed_resource.h"
#include "engine/scene/describe.h"
#include "engine/scene/world.h"
#include "uikit/audio/ui_audio_manager.h"
#include "uikit/career_hub.h"
#include "uikit/named_child.h"
#include "uikit/ui_util.h"

namespace pitwall {
namespace {

bool WantsAttention(const AbstractResource& resource) { return resource.IsAlerted() || resource.IsMarkedAsNew(); }

}  // namespace

void UICareerTile::Describe(TypeInfo& type) {
  type.Field("rootUI", &UICareerTile::rootUI);
  type.Field("resourceIDs", &UICareerTile::resourceIDs);
  type.Action("ClickTile", &UICareerTile::ClickTile);
}

void UICareerTile::Start() {
  rootTimeUI = NamedChild<Widget>(GetObject(), "@@root-timer@@");
  txtTimeLabel = NamedChild<Text>(GetObject(), "@@text-timer@@");
  imgTime = NamedChild<Image>(GetObject(), "@@image-timer@@");
  rootAlertUI = NamedChild<Widget>(GetObject(), "@@root-alert@@");
  txtAlertLabel = NamedChild<Text>(GetObject(), "@@text-alert@@");
}

void UICareerTile::Update() {
  const AbstractResource* noticed = FindAlertedOrNewResource();
  // The badge wins: while it shows, no timer is looked up, so the countdown is hidden even if
  // another resource is still running.
  const TimedResource* running = noticed ? nullptr : FindTimedResource();
  rootAlertUI->Show(noticed);
  rootTimeUI->Show(running);
  if (noticed) {
    // Orange takes precedence when a resource is both alerted and new.
    rootAlertUI->SetColor(noticed->IsAlerted() ? UIUtil::orange : UIUtil::green);
    txtAlertLabel->SetText("!");
  } else if (running) {
    imgTime->fillAmount = running->GetTimer().GetPercentageComplete();
    txtTimeLabel->SetText(running->GetTimer().GetRemainingTimeFormatted());
  }
}

void UICareerTile::ClickTile() {
  if (!rootUI) return;
  UIAudioManager::Play(&UIAudioManager::OnClick);
  Find<CareerHub>()->ActivateUI(rootUI);
}

const AbstractResource* UICareerTile::FindAlertedOrNewResource() const {
  for (const std::string& id : resourceIDs) {
    const AbstractResource* resource = AbstractResource::FindResource(id);
    // The order of resourceIDs decides, so a new resource listed before an alerted one keeps the
    // badge green. An ID that finds nothing is skipped.
    if (resource && WantsAttention(*resource)) return resource;
  }
  return nullptr;
}

const TimedResource* UICareerTile::FindTimedResource() const {
  const TimedResource* soonest = nullptr;
  for (const std::string& id : resourceIDs) {
    const auto* timed = dynamic_cast<TimedResource*>(AbstractResource::FindResource(id));
    if (timed && WantsAttention(*timed)) return timed;
    // If the timers end at 30, 20 and 20, the second replaces the first and the third changes
    // nothing, as the comparison is strict.
    if (timed && timed->IsRunning() &&
        (!soonest || timed->GetTimer().GetEndTime() < soonest->GetTimer().GetEndTime())) {
      soonest = timed;
    }
  }
  return soonest;
}

}  // namespace pitwall
