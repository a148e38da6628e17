#include "engine/engine.h"

#include "engine/assets/localisation.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio.h"
#include "engine/core/files.h"
#include "engine/core/mailbox.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/device/sensors.h"
#include "engine/engine_components.h"
#include "engine/input/input.h"
#include "engine/net/web.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "engine/render/xr.h"
#include "engine/scene/component_types.h"
#include "engine/scene/scenes.h"
#include "engine/scene/theme.h"
#include "engine/scene/world.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/storage.h"
#include "engine/storage/system_clock.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/fonts.h"

namespace pitwall {
namespace {

/// After a longer stall the game falls behind instead of taking ever longer to catch up.
constexpr float kLongestFrame = 1;

struct QuitRequest {
  bool made = false;
};

int LogicFramesFor(float gameSeconds) {
  // A frame of exactly the longest step is not cut in two by rounding.
  constexpr float kRounding = 1e-4f;
  return std::max(1, Saturate(std::ceil(gameSeconds / Time::kMaxStep - kRounding)));
}

/// The stores are provided before the game's own slots, so they save after those have gone.
Result<> OpenDataFolder(const std::filesystem::path& path) {
  Result<DataFolder> folder = DataFolder::Lock(path);
  PITWALL_TRY(folder);
  Slots::Provide(std::make_unique<DataFolder>(*std::move(folder)));
  Result<std::unique_ptr<Storage>> storage = Storage::Open(path);
  PITWALL_TRY(storage);
  Slots::Provide(*std::move(storage));
  return {};
}

}  // namespace

Result<std::unique_ptr<Engine>> Engine::Start(EngineOptions options) {
  std::unique_ptr<Engine> engine(new Engine);
  Slot<Device>() = std::move(options.device);
  // The looks follow the run's seed too: a new run draws other ones, a seeded run the same again.
  Random::Game().Seed(options.seed);
  Random::Looks().Seed(options.seed);
  const std::filesystem::path& dataFolder = Slot<Device>().dataFolder;
  PITWALL_TRY(OpenDataFolder(dataFolder));
  CompleteDescription(Slot<Device>());
  if (!options.clock) options.clock = std::make_unique<SystemClock>(dataFolder / "clock");
  Slots::Provide(std::move(options.clock));

  Slot<Resources>().Mount(std::make_shared<FolderArchive>(InstallFolder() / "content"));
  Slot<Resources>().Mount(std::make_shared<FolderArchive>(InstallFolder() / "baked"));
  PITWALL_TRY(Slot<Theme>().Load("theme.xml"));
  PITWALL_TRY(Slot<Localisation>().SetLanguage(options.language));
  Result<std::unique_ptr<Fonts>> fonts = Fonts::Open();
  PITWALL_TRY(fonts);
  Slots::Provide(*std::move(fonts));
  AddEngineComponents(Slot<ComponentTypes>());
  return engine;
}

Engine::~Engine() {
  Slot<World>().NotifyQuit();
  Slot<World>().DestroyEverything();
}

void Engine::Frame(float realSeconds, const std::function<void()>& draw) {
  realSeconds = std::min(realSeconds, kLongestFrame);
  for (bool last = false; !last;) {
    // The scale may change in any logic frame, so the rest is shared out anew each time.
    const int frames = LogicFramesFor(realSeconds * Time::Scale());
    const float share = realSeconds / static_cast<float>(frames);
    last = frames == 1;
    LogicFrame(share, std::min(share * Time::Scale(), Time::kMaxStep), last ? draw : nullptr);
    realSeconds -= share;
  }
}

void Engine::LogicFrame(float realSeconds, float gameSeconds, const std::function<void()>& draw) {
  World& world = Slot<World>();
  Slot<Time>().BeginFrame(realSeconds, gameSeconds);

  Slot<XR>().BeginFrame();
  Slot<Input>().BeginFrame();
  Slot<Sensors>().Follow(Slot<Input>());
  Slot<EventSystem>().Process();
  Slot<Mailbox>().Deliver();
  Slot<Web>().Poll();

  world.RunStarts();
  world.RunUpdates();
  world.ResumeRoutines();
  world.RunAnimations();
  if (Physics* physics = Slots::Find<Physics>()) physics->Step(gameSeconds);

  // What the updates turned on starts now and joins the late updates, so that it is in place when the frame is drawn.
  world.RunStarts();
  world.RunLateUpdates();
  Slot<Audio>().Advance(realSeconds);
  if (draw) draw();
  world.ResumeEndOfFrameRoutines();
  world.DestroyDoomed();
  Slot<Scenes>().SwitchIfDue();
}

void Engine::Draw(const gpu::Target& screen) {
  const auto draw = [](const gpu::Target& target) {
    Slot<Renderer>().Draw(target);
    Canvas::DrawScreen(target);
  };
  XR& xr = Slot<XR>();
  if (xr.IsStereo()) return xr.DrawStereo(screen, draw);
  // A headset that the game draws by itself shows the interface in its eyes, and on the window what lies there.
  if (xr.ShowsInterfaceToEyes()) {
    Slot<Renderer>().Draw(screen);
    Canvas::DrawWindow(screen);
    return;
  }
  draw(screen);
}

void Engine::SetPaused(bool paused) {
  if (paused != std::exchange(_paused, paused)) Slot<World>().NotifyPause(paused);
  Slot<Audio>().SetSuspended(paused);
  // An application in the background may be ended without another word.
  if (paused) Slot<Storage>().Save();
}

void Engine::Quit() { Slot<QuitRequest>().made = true; }

bool Engine::IsQuitting() { return Slot<QuitRequest>().made; }

}  // namespace pitwall
