// The start-up sequence and the services. The counters of the installation are in zp_api_session.cpp.

#include "framework/boot/zp_api.h"

#include <nlohmann/json.hpp>

#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/net/web.h"
#include "engine/scene/component_types.h"
#include "engine/scene/describe.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "framework/analytics/analytics.h"
#include "framework/boot/launch.h"
#include "framework/boot/startup_ui.h"
#include "framework/platform/notifications.h"
#include "framework/play/play.h"
#include "framework/settings/online_settings_file.h"
#include "framework/settings/settings.h"
#include "services/analytics/analytics_service.h"
#include "services/analytics/attribution_service.h"
#include "services/platform/advertising_id.h"
#include "services/promotion/promotion_sdk.h"

namespace pitwall::Zephron {
namespace {

constexpr int kOnlineSettingsPatience = 5;
constexpr float kSettleSeconds = 0.8f;
constexpr std::string_view kAttributionChild = "AttributionConfiguration";

// Shared by the static functions, and usable before any boot object exists. The two flags tell
// apart three phases: not begun, running and done.
struct State {
  Ref<ZpApi> instance;
  bool initDone = false;
  bool initInProgress = false;
  bool didShowStartMessage = false;
  std::string adID;
  Signal<Settings&> onOverrideOnlineSettings;
  Signal<const std::string&> onSettingsFileLoaded;
  Signal<bool> onInitComplete;
};

// Without a boot object the services hang from a root of their own, which outlives scene changes
// just as the boot object does.
Object& ServiceParent() {
  if (const ZpApi* boot = ZpApi::Instance()) return boot->GetObject();
  Object& parent = Object::Create("[zephron]");
  parent.KeepAcrossScenes();
  return parent;
}

// Null for a type that is not registered, which makes InitAfterSettings leave that service out.
const TypeInfo* TypeNamed(std::string_view name) {
  const ComponentTypes::Entry* entry = Slot<ComponentTypes>().Find(name);
  return entry ? entry->type : nullptr;
}

void StartPromotionSdk(const BuildProfile& profile) {
  // Both values are needed; with either one empty the service is switched off instead.
  if (profile.sdAppId.empty() || profile.sdApiKey.empty()) return Slot<PromotionSdk>().DisableService();
  Slot<PromotionSdk>().Initialize(profile.sdAppId, profile.sdApiKey);
}

void ReportBoot(const Settings& settings) {
  // Goes to the analytics service directly, because the framework's own analytics component is
  // created only later, in InitAfterSettings.
  Slot<AnalyticsService>().CustomEvent("zp.boot", {{"bp-name", settings.Profile().name},
                                                   {"tv", settings.GetDeviceType() == DeviceType::TV},
                                                   {"app-version", "v" + settings.GetAppVersion()},
                                                   {"boot-count", ZpApi::GetBootCount()},
                                                   {"update-count", ZpApi::GetUpdateCount()},
                                                   {"system-memory", Slot<Device>().memoryMegabytes}});
}

Routine QuitAfter(float delay) {
  co_await Seconds(delay);
  Engine::Quit();
}

}  // namespace

void ZpApi::Describe(TypeInfo& type) {
  type.Field("cacheAd", &ZpApi::cacheAd);
  type.Field("maxTimeout", &ZpApi::maxTimeout);
  type.Field("showLoadingUI", &ZpApi::showLoadingUI);
  type.Field("actionReady", &ZpApi::actionReady);
  type.Field("startScene", &ZpApi::startScene);
  type.Field("loadAsync", &ZpApi::loadAsync);
  type.Field("activateObject", &ZpApi::activateObject);
  type.Action("QuitWithDelay", &ZpApi::QuitWithDelay);
  type.Action("_ShowStartMessage", &ZpApi::ShowStartMessage);
}

void ZpApi::OnCreate() {
  // A second boot object, or one that appears while Init is running, stays idle: it connects to
  // nothing and starts no routine.
  if (Instance() || IsInitializing()) return;
  Slot<State>().instance = this;
  GetObject().KeepAcrossScenes();
  // A scene chosen at launch replaces the one set on the component, so DoActionReady needs to look
  // at one field only.
  if (const std::string& chosen = Slot<LaunchOptions>().startScene; !chosen.empty()) startScene = chosen;
  Slot<Scenes>().loaded.Connect(*this, &ZpApi::OnSceneLoaded);
  if (StartupUI* screen = Find<StartupUI>()) {
    screen->Init();
    screen->ActiveLoading(showLoadingUI);
  }
  StartRoutine(StartUp());
}

// The order matters. Online settings are fetched first, since Init loads the settings and builds
// the services from them. Any service getter called before that point would run Init too early.
// Readiness is announced only after the wait for ads, and the screen or the ready action comes
// last.
Routine ZpApi::StartUp() {
  co_await GetOnlineSettings();
  co_await EndOfFrame();
  co_await EndOfFrame();
  Init();

  co_await RealSeconds(kSettleSeconds);
  co_await EndOfFrame();
  co_await WaitForAds();

  // Once more, now that the A/B variant is known.
  Settings()->GetObject().SendRequiredMessage("ApplyToProfile");
  Slot<World>().BroadcastMessage("OnZpReady");
  OnInitComplete().Emit(IsInitDone());
  StartupUI* screen = Find<StartupUI>();
  screen ? screen->TryActivateMessage() : DoActionReady();
}

Routine ZpApi::GetOnlineSettings() {
  const FrameworkSettings* asset = FrameworkSettings::Get();
  // An address exists only if the asset does, so the asset can be dereferenced inside the block
  // below. Without a profile or an address the request is skipped.
  const auto address =
      asset && asset->currentBuildProfile ? OnlineSettingsAddress(*asset->currentBuildProfile) : std::nullopt;
  if (address) {
    const auto request = Slot<Web>().Get(*address);
    // The count runs from 0 to 5, so a request that never answers gets six waits of one second
    // before it is aborted.
    for (int waited = 0; !request->IsDone() && waited <= kOnlineSettingsPatience; ++waited) co_await Seconds(1);
    if (!request->IsDone()) {
      LogWarning("[zephron] timeout on online settings!");
      request->Abort();
    }
    const std::string& text = request->Response().body;
    ApplyOnlineSettings(text, *asset);
    if (!text.empty()) OnSettingsFileLoaded().Emit(text);
  }
  co_await EndOfFrame();
}

void ZpApi::ApplyOnlineSettings(std::string_view dataIfOnline, const FrameworkSettings& sett) {
  if (dataIfOnline.empty()) return LogWarning("[zephron] online settings not available or time-out on request!");
  const BuildProfile profile = sett.currentBuildProfile.value_or(BuildProfile());
  for (const XmlElement& prop : ReadOnlineEntries(dataIfOnline, "properties", "prop", profile)) {
    const auto name = prop.Attribute("name");
    const auto value = prop.Attribute("value");
    // An entry that lacks either attribute is skipped. The type needs its namespace here, because
    // inside this class the plain name means the getter. That getter would also start Init, which
    // this step has to precede.
    if (name && value) Zephron::Settings::onlineSettings().emplace(*name, *value);
  }
}

Routine ZpApi::WaitForAds() {
  AdService* const ads = Ads<AdService>();
  if (!ads) co_return;

  // Both loops draw on this one count. With maxTimeout at 3 there are at most four waits in all:
  // if initialisation takes two, loading the ad gets the other two.
  int waited = 0;
  for (; waited <= maxTimeout && !ads->AreAdsInitialized(); ++waited) co_await RealSeconds(1);
  if (!cacheAd) co_return;
  // Sent even when the first loop ran out of time. The frame's end that follows gives loading a
  // chance to begin before it is polled.
  Ads<Component>()->GetObject().SendRequiredMessage("CacheAdStartUp");
  co_await EndOfFrame();
  for (; waited <= maxTimeout && ads->IsLoadingAd(); ++waited) co_await RealSeconds(1);
}

// A LoadScene action with an empty scene name does nothing, and neither does ActiveObject without
// an object.
void ZpApi::DoActionReady() {
  if (actionReady == ActionReady::ActiveObject && activateObject) activateObject->SetActive(true);
  if (actionReady != ActionReady::LoadScene || startScene.empty()) return;
  loadAsync ? Slot<Scenes>().LoadAsync(startScene) : Slot<Scenes>().Load(startScene);
}

// Every service getter comes through here, so the first use of a service may run it ahead of the
// boot sequence; later calls return at once. So does a call from inside the initialisation, and a
// getter used there returns null for a service not made yet. The argument has no effect.
void ZpApi::Init(bool /*forceInstant*/) {
  State& state = Slot<State>();
  if (state.initDone || state.initInProgress) return;
  state.initInProgress = true;
  // The answer may arrive after initialisation has finished; until then adID() returns an empty
  // string. The callback looks up the shared state itself and so holds no reference to this call's
  // locals.
  RequestAdvertisingId([](const AdvertisingId& answer) { Slot<State>().adID = answer.id; });

  Object& parent = ServiceParent();
  auto& settings = Object::Create("[settings]", &parent).Add<Zephron::Settings>();
  // Stored before the settings get their message and load, so that code reached from there can
  // already obtain them from the getter.
  Slot<Services>().settings = &settings;
  settings.GetObject().SendMessage("SystemInit");
  settings.LoadSettings();
  StartPromotionSdk(settings.Profile());

  // Comes before ReportBoot, which sends the boot and update counts.
  UpdateSessionData(settings.GetAppVersion());
  // The place for listeners to change the settings: they are loaded, but neither the boot report
  // nor the services below have used them.
  OnOverrideOnlineSettings().Emit(settings);
  // There is no instance when a getter started the initialisation in a program without a boot
  // object.
  if (state.instance) state.instance->EnableRelevantChildren(settings);
  ReportBoot(settings);

  InitAfterSettings(parent);
  // Only now is there a VR service, and with it the viewer that the screen hangs in front of.
  if (StartupUI* screen = Find<StartupUI>(); screen && settings.Profile().enableVRAtStart) screen->EnterVRMode();
  if (AdService* ads = Ads<AdService>()) ads->InitCrossPromos();
  // Set only once the services exist. Code that must not trigger or overtake the initialisation,
  // such as the pause handler and QuitApp, tests this flag first.
  state.initDone = true;
  state.initInProgress = false;
  LogInfo("[zephron] init done");
}

void ZpApi::InitAfterSettings(Object& parent) {
  Services& services = Slot<Services>();
  // Each service gets a child object of its own. The reference is filled before "SystemInit" is
  // sent, so a service can be found while it handles that message, as can those made before it. A
  // null type leaves the reference empty.
  const auto make = [&](Ref<Component>& service, std::string name, const TypeInfo* type) {
    if (!type) return;
    Object& child = Object::Create(std::move(name), &parent);
    service = &child.Add(*type);
    child.SendMessage("SystemInit", Ref<Object>(&services.settings->GetObject()));
  };
  make(services.analytics, "[analytics]", &TypeOf<Zephron::Analytics>());
  make(services.ads, "[ads]", TypeNamed(AdService::kComponent));
  make(services.play, "[play]", &TypeOf<Zephron::Play>());
  make(services.input, "[input]", TypeNamed(InputService::kComponent));
  make(services.notifications, "[notifications]", &TypeOf<Zephron::Notifications>());
  make(services.vr, "[vr]", TypeNamed(VRService::kComponent));
}

const ZpApi::Services& ZpApi::InitialisedServices() {
  Init();
  return Slot<Services>();
}

// The cast holds because Init stores exactly this type in the slot; the getters below rely on
// InitAfterSettings in the same way.
Settings* ZpApi::Settings() { return static_cast<Zephron::Settings*>(InitialisedServices().settings.Get()); }

Analytics* ZpApi::Analytics() { return static_cast<Zephron::Analytics*>(InitialisedServices().analytics.Get()); }

Play* ZpApi::Play() { return static_cast<Zephron::Play*>(InitialisedServices().play.Get()); }

Notifications* ZpApi::Notifications() {
  return static_cast<Zephron::Notifications*>(InitialisedServices().notifications.Get());
}

ZpApi* ZpApi::Instance() { return Slot<State>().instance; }

bool ZpApi::IsInitDone() { return Slot<State>().initDone; }

bool ZpApi::IsInitializing() { return Slot<State>().initInProgress; }

bool ZpApi::DidShowStartMessage() { return Slot<State>().didShowStartMessage; }

void ZpApi::ShowStartMessage() { Slot<State>().didShowStartMessage = true; }

const std::string& ZpApi::adID() { return Slot<State>().adID; }

Signal<Settings&>& ZpApi::OnOverrideOnlineSettings() { return Slot<State>().onOverrideOnlineSettings; }

Signal<const std::string&>& ZpApi::OnSettingsFileLoaded() { return Slot<State>().onSettingsFileLoaded; }

Signal<bool>& ZpApi::OnInitComplete() { return Slot<State>().onInitComplete; }

std::string_view ZpApi::GetPlatformString() {
  return Zephron::Settings::GetDeviceTypeHelper() == DeviceType::TV ? "androidtv" : "android";
}

// Looks at direct children only and returns the first whose name matches, whatever its case, or
// null.
Object* ZpApi::GetChildHandler(std::string_view name) const {
  for (Object* child : GetObject().Children()) {
    if (EqualsIgnoreCase(child->name, name)) return child;
  }
  return nullptr;
}

void ZpApi::ActiveChildHandler(std::string_view name, bool moveToRoot) {
  Object* child = GetChildHandler(name);
  if (!child) return;
  // Detached first, so that the child is already a root when it becomes active.
  if (moveToRoot) child->SetParent(nullptr);
  child->SetActive(true);
}

void ZpApi::EnableRelevantChildren(const Zephron::Settings& settings) {
  const std::string& id = settings.Profile().attributionId;
  const Object* child = id.empty() ? nullptr : GetChildHandler(kAttributionChild);
  if (!child) return;
  // Written while the child has yet to be activated by the call below, so that the id is in place
  // by then. Without an id the child is left as it was.
  if (auto* configuration = child->Get<AttributionConfiguration>()) configuration->androidAppId = id;
  ActiveChildHandler(kAttributionChild, true);
}

void ZpApi::TrackAttributionView(std::string_view name) {
  if (!Settings()->Profile().attributionId.empty()) Slot<AttributionService>().TrackView(name);
}

void ZpApi::OnSceneLoaded(const std::string& /*scene*/) {
  // The boot scene's own arrival must not initialise the framework ahead of the online settings.
  if (IsInitDone()) TrackAttributionView("scene_loaded");
}

void ZpApi::OnApplicationPause(bool paused) {
  if (Instance() != this) return;
  // The flag is tested before the getter is called, because the getter would otherwise run Init in
  // the middle of the boot sequence.
  if (AdService* ads = IsInitDone() ? Ads<AdService>() : nullptr) ads->NotifyAppPaused(paused);
  if (!paused) StartRoutine(ReportResume());
}

Routine ZpApi::ReportResume() {
  co_await RealSeconds(1);
  // Waits for at least one frame, then for as long as initialisation takes. A resume during
  // start-up is thus reported late rather than lost, and the settings lookup in
  // TrackAttributionView cannot start Init early.
  do {
    co_await EndOfFrame();
  } while (!IsInitDone());
  TrackAttributionView("resume_app");
}

void ZpApi::QuitApp() {
  VRService* vr = IsInitDone() ? VR<VRService>() : nullptr;
  // Before initialisation, or without a VR service, this quits. Under the one runtime named here
  // the call does nothing.
  if (!vr || vr->vrSystem() != "oculus") Engine::Quit();
}

void ZpApi::QuitWithDelay(float delay) {
  // The delay counts game time, so in a game paused by a time scale of 0 it would never pass.
  Time::SetScale(1);
  StartRoutine(QuitAfter(delay));
}

}  // namespace pitwall::Zephron
