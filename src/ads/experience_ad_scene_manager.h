#pragma once

#include <string>

#include "ads/ads.h"
#include "engine/ui/image.h"

namespace pitwall::Zephron::Internal {

/// The controller of the scene "experience-ad", which stands between two scenes: it shows the cached interstitial
/// and then loads the scene that was asked for.
class ExperienceAdSceneManager : public Component {
 public:
  static constexpr std::string_view kScene = "experience-ad";

  static void Describe(TypeInfo& type);

  /// An optional background, taken away before the ad shows.
  Ref<Object> backgroundSphere;
  /// Covers the screen in the profile's fade colour.
  Ref<Image> fadeImage;

  /// Remembers the scene and loads "experience-ad".
  static void LoadAd(const std::string& theSceneAfterAd, bool loadAsync);
  static void PrepareAd(PrepareExperienceAdMode prepareFor);
  /// The scene to load when the ad is over.
  static const std::string& SceneAfterAd();

 private:
  void Start() override;
  Routine ShowAdSequence();
  static Routine PrepareVRAd();
};

}  // namespace pitwall::Zephron::Internal
