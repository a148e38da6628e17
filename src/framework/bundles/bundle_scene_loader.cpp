/*
 * Opens a scene straight from the build, or fetches its bundles one after another and then opens
 * it. LoadScene resets the state and starts LoadBundles or ProgressLocalScene; a failure in either
 * goes through CheckForAppUpdate to ReportFailure. The routines share _loadingBundle,
 * _loadingScene and _progress, which progress() turns into one number for the bar. Bundles gather
 * in _loadedAssetBundles until UnloadBundles empties it: on a failure, on a new load, when the
 * object is destroyed before the scene step, or when another scene arrives.
 */
#include "framework/bundles/bundle_scene_loader.h"

#include "engine/assets/bundle_cache.h"
#include "engine/core/time.h"
#include "engine/scene/describe.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "framework/bundles/zp_asset_bundles.h"
#include "framework/updates/zp_app_updates.h"

namespace pitwall::ZP::AssetBundles::Behaviours {
namespace {

/// A scene load tells nothing of its progress, so the bar is drawn from this guess and then waits just short of full.
constexpr float kSceneLoadEstimate = 1;
constexpr float kAlmostDone = 0.99f;

// One record shared by all loaders and cleared by each LoadScene. Unloading does not touch it, so
// a bundle listed here need not be loaded any more.
struct LatestLoad {
  std::vector<BundleSceneLoader::Bundle> dependencies;
  BundleSceneLoader::Bundle sceneBundle;
};

void Raise(Event& event, Signal<>& signal) {
  event.Invoke();
  signal.Emit();
}

}  // namespace

void BundleSceneLoader::Describe(TypeInfo& type) {
  type.Field("loadOnStart", &BundleSceneLoader::loadOnStart);
  type.Field("sceneName", &BundleSceneLoader::sceneName);
  type.Field("bundleURL", &BundleSceneLoader::bundleURL);
  type.Field("bundleDependeciesURL", &BundleSceneLoader::bundleDependeciesURL);
  type.Field("firstTryLocalScene", &BundleSceneLoader::firstTryLocalScene);
  type.Field("firstTryLocalBundle", &BundleSceneLoader::firstTryLocalBundle);
  type.Field("checkAppUpdateOnFail", &BundleSceneLoader::checkAppUpdateOnFail);
  type.Field("unloadAssets", &BundleSceneLoader::unloadAssets);
  type.Field("bindImageProgress", &BundleSceneLoader::bindImageProgress);
  type.Field("OnLoading", &BundleSceneLoader::OnLoading);
  type.Field("OnLoadingBundles", &BundleSceneLoader::OnLoadingBundles);
  type.Field("OnLoadingScene", &BundleSceneLoader::OnLoadingScene);
  type.Field("OnFailed", &BundleSceneLoader::OnFailed);
  type.Field("OnAppUpdateRequired", &BundleSceneLoader::OnAppUpdateRequired);
  type.Action("LoadScene", &BundleSceneLoader::LoadScene);
}

const std::vector<BundleSceneLoader::Bundle>& BundleSceneLoader::lastLoadedDependencies() {
  return Slot<LatestLoad>().dependencies;
}

const BundleSceneLoader::Bundle& BundleSceneLoader::lastLoadedSceneBundle() { return Slot<LatestLoad>().sceneBundle; }

void BundleSceneLoader::Start() {
  if (loadOnStart) LoadScene();
}

void BundleSceneLoader::Update() {
  if (bindImageProgress) bindImageProgress->fillAmount = Clamp01(progress());
}

void BundleSceneLoader::OnDestroy() {
  // Once the scene step has begun, the new scene needs the bundles, so they outlast this object.
  // Before that, the load is being abandoned and they have to go.
  if (!_loadingScene) UnloadBundles();
}

float BundleSceneLoader::progress() const {
  // With two dependencies there are 3 bundles and 4 shares. Halfway through the second bundle this
  // gives 2 + 0 - 1 = 1 step done, and (1 + 0.5) / 4 = 0.375. After the last bundle _loadingBundle
  // is 4, so the minimum holds it at 3 while the scene loads.
  const int stepsDone = std::min(_loadingBundle, _bundlesToLoad) + _loadingScene - 1;
  const float ofThisStep = _handleThisProgress ? _handleThisProgress->GetProgress() : _progress;
  return (stepsDone + ofThisStep) / (_bundlesToLoad + 1);
}

void BundleSceneLoader::LoadScene() {
  // Stopping the routines first lets go of the pending Attempt. A bundle that still arrives for
  // the old load is then unloaded by Request's callback and does not get into the new one.
  StopRoutines();
  UnloadBundles();
  Slot<LatestLoad>() = {};
  _progress = 0;
  _loadingScene = false;
  _handleThisProgress = nullptr;
  _loadingBundle = 0;

  const bool local = firstTryLocalScene && Slot<Scenes>().CanLoad(sceneName);
  _bundlesToLoad = local ? 0 : static_cast<int>(bundleDependeciesURL.size()) + 1;
  Raise(OnLoading, onLoading);
  StartRoutine(local ? ProgressLocalScene() : LoadBundles());
}

Routine BundleSceneLoader::LoadBundles() {
  Raise(OnLoadingBundles, onLoadingBundles);
  _loadingBundle = 1;
  std::vector<std::string> urls = bundleDependeciesURL;
  urls.push_back(bundleURL);
  for (const std::string& url : urls) {
    // LoadBundle raises _loadingBundle only when it succeeds, so an unchanged number afterwards
    // means that this bundle failed, and the rest are not asked for. Of three addresses, numbers 1
    // and 2 are dependencies and 3 is the scene's own.
    const int number = _loadingBundle;
    co_await LoadBundle(url, number < std::ssize(urls));
    if (_loadingBundle == number) {
      co_await CheckForAppUpdate(fmt::format("Failed to load bundle ({})", url));
      co_return;
    }
  }

  // This must come before the scene is opened, because the change of scene would otherwise destroy
  // this object, and nobody would be left to unload the bundles later.
  if (unloadAssets) {
    GetObject().SetParent(nullptr);
    GetObject().KeepAcrossScenes();
    Slot<Scenes>().loaded.Connect(*this, &BundleSceneLoader::OnSceneLoaded);
  }
  co_await ProgressLocalScene();
}

Routine BundleSceneLoader::LoadBundle(std::string url, bool dependency) {
  co_await EndOfFrame();
  const auto attempt = std::make_shared<Attempt>();
  Request(url, firstTryLocalBundle, attempt);
  co_await Until([&] { return attempt->completed; });
  if (!attempt->bundle) co_return;

  // Without this reset the finished bundle's progress of 1 would be counted again as part of the
  // next step: after the first of three bundles the bar would show 2/4 and not 1/4.
  _handleThisProgress = nullptr;
  _progress = 0;
  ++_loadingBundle;
  if (dependency) {
    Slot<LatestLoad>().dependencies.push_back(attempt->bundle);
  } else {
    Slot<LatestLoad>().sceneBundle = attempt->bundle;
  }
  onLoadedBundle.Emit(attempt->bundle);
}

/// The attempt belongs to a routine of this loader, so while it lives the loader does too.
void BundleSceneLoader::Request(const std::string& url, bool local, const std::weak_ptr<Attempt>& attempt) {
  const auto ready = [this, attempt](const Bundle& bundle) {
    // This test comes before any member is used, since the loader may be gone by now. The bundle
    // has no other owner then, and could not be loaded again if it stayed loaded.
    if (attempt.expired()) return bundle->Unload();
    _loadedAssetBundles.push_back(bundle);
    *attempt.lock() = {.completed = true, .bundle = bundle};
  };
  const auto failed = [this, url, local, attempt](const std::string&) {
    if (attempt.expired()) return;
    // A miss among the app's own files leads to one try at the server. That request has `local`
    // false, so its failure completes the attempt without a bundle.
    if (local) return Request(url, false, attempt);
    attempt.lock()->completed = true;
  };
  _handleThisProgress = local ? zpAssetBundles::LoadLocalBundle(url, ready, failed)
                              : zpAssetBundles::LoadRemoteBundle(url, ready, failed);
}

Routine BundleSceneLoader::ProgressLocalScene() {
  _loadingScene = true;
  Raise(OnLoadingScene, onLoadingScene);
  const std::shared_ptr<const SceneLoad> load = Slot<Scenes>().LoadAsync(sceneName);
  for (float spent = 0; !load->done;) {
    spent += Time::RealDelta();
    _progress = spent < kSceneLoadEstimate ? spent / kSceneLoadEstimate : kAlmostDone;
    co_await EndOfFrame();
  }
  _progress = 1;
  if (!load->error) co_return;
  // A retry would otherwise find the same broken scene in the cache.
  BundleCache().Remove(zpAssetBundles::PatchURL(bundleURL));
  co_await CheckForAppUpdate(fmt::format("Failed to load bundle ({})", bundleURL));
}

Routine BundleSceneLoader::CheckForAppUpdate(std::string text) {
  // The bundles go before anyone hears of the failure, so a listener that calls LoadScene again
  // can load the same ones.
  UnloadBundles();
  if (!checkAppUpdateOnFail) co_return ReportFailure(text, false);

  co_await EndOfFrame();
  zpAppUpdates::CheckForUpdates(
      Bind([this, text](UpdateStatus status) { ReportFailure(text, status == UpdateStatus::UpdateRequired); }),
      Bind([this, text](const std::string&) { ReportFailure(text, false); }));
}

void BundleSceneLoader::ReportFailure(const std::string& text, bool updateRequired) {
  OnFailed.Invoke();
  onFailed.Emit(text);
  if (updateRequired) Raise(OnAppUpdateRequired, onAppUpdateRequired);
}

/// A scene that reloads itself, as a track does after qualifying, still needs its bundles.
void BundleSceneLoader::OnSceneLoaded(const std::string& scene) {
  // This also lets the first arrival of the scene just opened pass.
  if (scene == sceneName) return;
  UnloadBundles();
  Slot<Scenes>().loaded.Disconnect(*this);
  GetObject().Destroy();
}

void BundleSceneLoader::UnloadBundles() {
  // The list is emptied as it is taken, so calling this again unloads nothing twice.
  for (const Bundle& bundle : std::exchange(_loadedAssetBundles, {})) bundle->Unload();
}

}  // namespace pitwall::ZP::AssetBundles::Behaviours
