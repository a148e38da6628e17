#pragma once

#include <memory>
#include <string>

#include "engine/render/video_player.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace pitwall {

class CarResearchProject;
class Texture;

/// The garage camera beside car research: one of four looping clips, chosen by the project under way.
class VideoCamsManager : public Component {
 public:
  static void Describe(TypeInfo& type);

  Ref<VideoPlayer> devIdle;
  Ref<VideoPlayer> devDesign;
  Ref<VideoPlayer> devWork;
  Ref<VideoPlayer> devTest;
  /// Shows `camName`.
  Ref<Text> txtCamName;

  /// "GARAGE" or "WIND TUNNEL".
  const std::string& camName() const { return _camName; }

  void PatchCams() const;
  static void PatchCam(VideoPlayer& vp, const std::string& url);
  /// The first project that is finished and not yet shown, or under way.
  static CarResearchProject* GetProject();
  void RecalculateCams();
  void TurnOfCams() const;

 private:
  void Start() override { StartRoutine(StartCams()); }
  void Update() override;
  Routine StartCams();
  void Show(VideoPlayer* player);

  std::string _camName;
  CarResearchProject* _activeProject = nullptr;
};

/// Puts a still in place of a camera's clip where the build asks for no video.
class VideoCamNonVid : public Component {
 public:
  static void Describe(TypeInfo& type);

  std::shared_ptr<const Texture> stillImage;
  /// The still of the camera enabled last.
  static std::shared_ptr<const Texture>& currentTexture();

  void EnableFakeVideo() const { currentTexture() = stillImage; }
  void EnableRealVideo();

 private:
  void OnEnable() override;
};

/// Makes its image show the still that the cameras publish, when they publish one.
class UIVideoCamSourcePicker : public Component {
 public:
  static void Describe(TypeInfo& /*type*/) {}

 private:
  void OnEnable() override { Pick(); }
  void Update() override { Pick(); }
  void Pick() const;
};

}  // namespace pitwall
