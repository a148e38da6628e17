#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset_bundle.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "framework/bundles/progress.h"

namespace pitwall {
class Image;
}

namespace pitwall::ZP::AssetBundles::Behaviours {

/// Sits in a loading scene and loads another out of bundles: the dependencies in their order, then the scene's own.
/// A load that fails or is abandoned leaves no bundle loaded.
class BundleSceneLoader : public Component {
 public:
  using Bundle = std::shared_ptr<AssetBundle>;

  static void Describe(TypeInfo& type);

  /// Of the latest load by any loader.
  static const std::vector<Bundle>& lastLoadedDependencies();
  static const Bundle& lastLoadedSceneBundle();

  bool loadOnStart = true;
  std::string sceneName;
  std::string bundleURL;
  std::vector<std::string> bundleDependeciesURL;
  /// Does without bundles when the build has the scene.
  bool firstTryLocalScene = false;
  /// Looks among the app's own files before it asks the server.
  bool firstTryLocalBundle = false;
  bool checkAppUpdateOnFail = false;
  /// The loader's object lives on in the loaded scene, and unloads the bundles when that is left.
  bool unloadAssets = true;
  Ref<Image> bindImageProgress;

  // Each of the scene's events comes before its twin for code.
  Event OnLoading, OnLoadingBundles, OnLoadingScene, OnFailed, OnAppUpdateRequired;
  Signal<> onLoading, onLoadingBundles, onLoadingScene, onAppUpdateRequired;
  Signal<const Bundle&> onLoadedBundle;
  Signal<const std::string&> onFailed;

  void LoadScene();
  /// From 0 to 1, in equal shares for each bundle and the scene; -1 before the first load.
  float progress() const;

 private:
  /// The outcome of one bundle, which may come after the routine that waited for it has ended.
  struct Attempt {
    bool completed = false;
    Bundle bundle;
  };

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  Routine LoadBundles();
  Routine LoadBundle(std::string url, bool dependency);
  void Request(const std::string& url, bool local, const std::weak_ptr<Attempt>& attempt);
  Routine ProgressLocalScene();
  Routine CheckForAppUpdate(std::string text);
  void ReportFailure(const std::string& text, bool updateRequired);
  void OnSceneLoaded(const std::string& scene);
  void UnloadBundles();

  float _progress = 0;
  std::shared_ptr<const API::Progress> _handleThisProgress;
  /// Counts from 1.
  int _loadingBundle = 0;
  int _bundlesToLoad = 0;
  bool _loadingScene = false;
  std::vector<Bundle> _loadedAssetBundles;
};

}  // namespace pitwall::ZP::AssetBundles::Behaviours

namespace pitwall {
using ZP::AssetBundles::Behaviours::BundleSceneLoader;
}
