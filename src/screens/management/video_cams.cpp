/*
 * Picks the garage clip that fits the current car research, and handles builds that show a still
 * instead of video. StartCams sets the clip addresses, waits for the career data and makes a pick;
 * after that Update picks again when GetProject returns a different project. In a build with the
 * static flag, VideoCamNonVid publishes its still through currentTexture, and
 * UIVideoCamSourcePicker copies it to its image.
 */
#include "screens/management/video_cams.h"

#include <filesystem>

#include "career/career.h"
#include "engine/core/slots.h"
#include "engine/scene/describe.h"
#include "framework/settings/zp_settings.h"

namespace pitwall {

namespace {

constexpr float kSettleSeconds = 0.5f;

}  // namespace

void VideoCamsManager::Describe(TypeInfo& type) {
  type.Field("devIdle", &VideoCamsManager::devIdle);
  type.Field("devDesign", &VideoCamsManager::devDesign);
  type.Field("devWork", &VideoCamsManager::devWork);
  type.Field("devTest", &VideoCamsManager::devTest);
  type.Field("txtCamName", &VideoCamsManager::txtCamName);
}

void VideoCamsManager::PatchCams() const {
  const std::string url = zpSettings::GetVariable("videoURL", "");
  if (url.empty()) return;
  for (const Ref<VideoPlayer>& player : {devIdle, devDesign, devWork, devTest}) {
    if (player) PatchCam(*player, url);
  }
}

void VideoCamsManager::PatchCam(VideoPlayer& vp, const std::string& url) {
  // Only the clip's file name without its extension is kept: "clips/idle.webm" with the prefix
  // "base/" gives "base/idle.mp4". No separator is inserted, so the prefix must end with its own.
  vp.address = url + std::filesystem::path(vp.clip).stem().string() + ".mp4";
}

Routine VideoCamsManager::StartCams() {
  PatchCams();
  while (!ManagementData::IsDataLoaded()) co_await EndOfFrame();
  co_await RealSeconds(kSettleSeconds);
  // Needed even when no project is active: _activeProject starts as null, so Update would see no
  // change and the idle clip would not be chosen.
  RecalculateCams();
}

void VideoCamsManager::Update() {
  if (_activeProject != GetProject()) RecalculateCams();
}

CarResearchProject* VideoCamsManager::GetProject() {
  for (CarResearchProject* project : ManagementData::CarDev().GetProjects()) {
    // The first match in list order wins, so a new project placed earlier hides a running one
    // behind it.
    if (project->IsMarkedAsNew() || project->IsRunning()) return project;
  }
  return nullptr;
}

void VideoCamsManager::TurnOfCams() const {
  for (const Ref<VideoPlayer>& player : {devWork, devTest, devIdle, devDesign}) {
    if (player) player->GetObject().SetActive(false);
  }
}

void VideoCamsManager::Show(VideoPlayer* player) {
  if (player) player->GetObject().SetActive(true);
  if (txtCamName) txtCamName->SetText(_camName);
}

void VideoCamsManager::RecalculateCams() {
  // All four go off first so that at most one clip is active afterwards. The name must be set
  // before Show, which writes it to the label.
  TurnOfCams();
  _camName = "GARAGE";
  _activeProject = GetProject();
  if (!_activeProject || _activeProject->IsMarkedAsNew()) return Show(devIdle.Get());

  const int turns = _activeProject->ProjectInfo.devTurns;
  const std::int64_t remaining = _activeProject->GetTimer().GetRemainingTurns();
  // With 4 turns in total, 4 remaining shows design, 3 and 2 show work, and 1 or 0 shows the wind
  // tunnel. A project of a single turn skips design and test and shows work throughout.
  if (turns >= 2 && remaining <= 1) {
    _camName = "WIND TUNNEL";
    return Show(devTest.Get());
  }
  Show(turns > 1 && remaining == turns ? devDesign.Get() : devWork.Get());
}

void VideoCamNonVid::Describe(TypeInfo& type) { type.Field("stillImage", &VideoCamNonVid::stillImage); }

std::shared_ptr<const Texture>& VideoCamNonVid::currentTexture() {
  // The local type gives this texture a slot of its own that other code cannot name, so access
  // goes through this function.
  struct Shown {
    std::shared_ptr<const Texture> texture;
  };
  return Slot<Shown>().texture;
}

void VideoCamNonVid::OnEnable() {
  if (zpSettings::HasBuildFlag("garageVideoStatic")) return EnableFakeVideo();
  EnableRealVideo();
}

void VideoCamNonVid::EnableRealVideo() {
  if (auto* player = GetObject().Get<VideoPlayer>(); player && !player->IsEnabled()) player->SetEnabled(true);
  // The component has nothing left to do once the real video plays. The published still is not
  // touched on this path.
  SetEnabled(false);
}

void UIVideoCamSourcePicker::Pick() const {
  const std::shared_ptr<const Texture>& still = VideoCamNonVid::currentTexture();
  auto* image = GetObject().Get<Image>();
  // Pick runs on every update, so it stops early when the image already shows the still. Without a
  // published still the image keeps its own texture.
  if (!still || !image || image->texture == still) return;
  image->texture = still;
  // White removes an earlier tint, which would otherwise colour the still.
  image->color = kWhite;
}

}  // namespace pitwall
