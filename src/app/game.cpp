/*
 * Starts the engine, registers the game's component types and brings up either the full game or a
 * screen that gives the reason why it cannot start. StartGame goes on through backend, track and
 * launch, in that order; StartCannotStart skips these and loads one scene.
 */
#include "app/game.h"

#include "ads/ads_components.h"
#include "career/career_components.h"
#include "engine/scene/component_types.h"
#include "engine/scene/scenes.h"
#include "framework/framework_components.h"
#include "offers/offers_components.h"
#include "race/bridge/packaged_track.h"
#include "race/race_components.h"
#include "screens/hub/ui_exit_manager.h"
#include "screens/screens_components.h"
#include "services/backend/backend_connection.h"
#include "services/services_components.h"
#include "uikit/uikit_components.h"
#include "vr_input/vr_input_components.h"

namespace pitwall {
namespace {

void AddGameComponents(ComponentTypes& types) {
  AddServicesComponents(types);
  AddFrameworkComponents(types);
  AddVRInputComponents(types);
  AddAdsComponents(types);
  AddCareerComponents(types);
  AddUikitComponents(types);
  AddRaceComponents(types);
  AddOffersComponents(types);
  AddScreensComponents(types);
}

}  // namespace

Result<std::unique_ptr<Engine>> StartGame(AppOptions options, std::uint64_t seed, std::unique_ptr<Clock> clock) {
  Result<std::unique_ptr<Engine>> engine =
      Engine::Start({.device = {.screenSize = options.size, .dataFolder = options.dataFolder},
                     .language = options.language,
                     .seed = seed,
                     .clock = std::move(clock)});
  PITWALL_TRY(engine);
  // Registered before anything here loads a scene, so that the component types are known by then.
  AddGameComponents(Slot<ComponentTypes>());

  // An empty server address selects the embedded backend, configured from the data folder;
  // otherwise the given server is used with the trusted certificates.
  PITWALL_TRY(options.server.empty() ? ConnectToEmbeddedBackend(EmbeddedBackendConfig(options.dataFolder))
                                     : ConnectToServer(options.server, options.trustedCertificates));
  // Set before the launch options are moved into Launch below.
  options.launch.forceOnlineSettings = !options.server.empty();
  // Mounted before Launch, which is given this scene among its options.
  if (IsPackagedTrack(options.launch.startScene)) PITWALL_TRY(MountPackagedTrack(options.launch.startScene));
  PITWALL_TRY(Zephron::Launch(std::move(options.launch)));
  return engine;
}

Result<std::unique_ptr<Engine>> StartCannotStart(const AppOptions& options, const std::filesystem::path& dataFolder,
                                                 std::string reason) {
  Result<std::unique_ptr<Engine>> engine =
      Engine::Start({.device = {.screenSize = options.size, .dataFolder = dataFolder}, .language = options.language});
  PITWALL_TRY(engine);
  AddGameComponents(Slot<ComponentTypes>());
  // Stored before the scene loads, so that the text is there when its components start.
  Slot<UICannotStart::Reason>().text = std::move(reason);
  PITWALL_TRY(Slot<Scenes>().LoadNow("cannot-start"));
  return engine;
}

}  // namespace pitwall
