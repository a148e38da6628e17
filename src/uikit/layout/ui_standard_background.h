#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/text.h"

namespace pitwall {

/// The loading overlay of a scene; the prefab "ui/loading" has the objects that it looks for.
class UIStandardBackground : public Component {
 public:
  static void Describe(TypeInfo& type);

  bool showAtStart = false;
  /// The term shown when `showAtStart` is set.
  std::string overrideLoadingText;

  static constexpr int kDownloading = 1;
  static constexpr int kUploading = -1;

  /// An empty message reads "Loading". `accessInfo` is one of the two above, or 0 for no icon, as while syncing, which
  /// goes both ways.
  void ShowLoadingUI(const std::string& loadingMessage, int accessInfo);
  void HideLoadingUI();

 private:
  void OnCreate() override;
  void Update() override;

  Ref<Object> rootLoading;
  Ref<Text> txtLoading;
  Ref<Object> imgDownloading;
  Ref<Object> imgUploading;
  Ref<Object> imgEffectLoading1;
  Ref<Object> imgEffectLoading2;
};

}  // namespace pitwall
