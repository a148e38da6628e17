#include "playtest/playtest.h"

#include <chrono>
#include <thread>

#include "app/game.h"
#include "engine/audio/audio.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/device/sensors.h"
#include "engine/net/web.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/scroll_view.h"
#include "playtest/screen_reader.h"
#include "vr_input/input/universal_standalone_input_module.h"
#include "vr_input/vr/vr_system.h"

namespace pitwall {
namespace {

constexpr int kScreenshotSamples = 4;

Instant StoredTime(const std::filesystem::path& file) {
  const Result<std::string> text = ReadFile(file);
  const auto ticks = text ? ParseNumber<Instant::rep>(*text) : std::nullopt;
  return ticks ? Instant(Instant::duration(*ticks)) : VirtualClock::kDefaultStart;
}

}  // namespace

Result<std::unique_ptr<Playtest>> Playtest::Start(PlaytestOptions options) {
  std::unique_ptr<Playtest> playtest(new Playtest(options));
  PITWALL_TRY(playtest->Open());
  if (options.sound) {
    Slot<Audio>().OpenSpeaker();
    playtest->_paceFrom = std::chrono::steady_clock::now();
  }
  return playtest;
}

Result<> Playtest::Open() {
  auto engine = StartGame(_options.app, _options.seed, std::make_unique<VirtualClock>(StoredTime(ClockFile())));
  PITWALL_TRY(engine);
  _engine = *std::move(engine);
  Slot<Web>().SetWaitsForReplies(true);
  return {};
}

Result<> Playtest::Restart() {
  SaveClock();
  _engine.reset();
  return Open();
}

Playtest::~Playtest() {
  if (_engine) SaveClock();
}

void Playtest::Step() {
  const float seconds = 1.0f / static_cast<float>(_options.framesPerSecond);
  AdvanceClock(seconds);
  if (!Engine::IsQuitting()) _engine->Frame(seconds);
  if (_options.sound) {
    _pacedSeconds += seconds;
    std::this_thread::sleep_until(_paceFrom + std::chrono::duration<double>(_pacedSeconds));
  }
}

void Playtest::Wait(float seconds) {
  for (int left = RoundToInt(seconds * static_cast<float>(_options.framesPerSecond)); left > 0; --left) Step();
}

Result<> Playtest::WaitUntil(const std::function<bool()>& condition, std::string_view what, float limit) {
  for (int left = RoundToInt(limit * static_cast<float>(_options.framesPerSecond)); !condition(); --left) {
    if (Engine::IsQuitting()) return Fail("the game quit before {} came", what);
    if (left <= 0) return Fail("{} did not come in {} s; the scene is \"{}\"", what, limit, Slot<Scenes>().Current());
    Step();
  }
  return {};
}

Result<> Playtest::WaitForScene(std::string_view name, float limit) {
  PITWALL_TRY(WaitUntil([&] { return Slot<Scenes>().Current() == name; }, fmt::format("the scene {}", name), limit));
  Step();
  return {};
}

Result<> Playtest::WaitForText(std::string_view text, float limit) {
  return WaitUntil([&] { return IsTextShown(text); }, fmt::format("the text \"{}\"", text), limit);
}

void Playtest::AdvanceClock(double seconds) {
  auto& clock = static_cast<VirtualClock&>(Slot<Clock>());
  clock.Advance(seconds);
  // The career is stamped by this clock, and a kill from outside comes between two saves. A second ahead costs a
  // write a second, and a restart after a kill may begin that much later.
  if (clock.TrustedNow() > _clockWritten) WriteClock(clock.TrustedNow() + std::chrono::seconds(1));
}

void Playtest::SaveClock() { WriteClock(Slot<Clock>().TrustedNow()); }

void Playtest::WriteClock(Instant time) {
  _clockWritten = time;
  const Result<> saved = WriteFile(ClockFile(), std::to_string(time.time_since_epoch().count()));
  if (!saved) LogWarning("{}", saved.error().message);
}

bool Playtest::CanClick(std::string_view target) const { return !!FindControl(target); }

Result<> Playtest::Hold(std::string_view target, float seconds) {
  const Result<Control*> control = FindControl(target);
  PITWALL_TRY(control);
  return Hold(**control, seconds);
}

Result<> Playtest::Hold(Control& control, float seconds) {
  if (SelectsByGaze(control)) return LookAndSelect(control, {0.5f, 0.5f});
  const Result<Vec2> point = AimAt(control);
  PITWALL_TRY(point);
  return Press(*point, seconds);
}

Result<> Playtest::ClickAcross(std::string_view target, float across) {
  const Result<Control*> control = FindControl(target);
  PITWALL_TRY(control);
  if (SelectsByGaze(**control)) return LookAndSelect(**control, {across, 0.5f});
  const Result<Vec2> point = AimAt(**control, {across, 0.5f});
  PITWALL_TRY(point);
  return Press(*point, 0);
}

Result<> Playtest::Press(Vec2 point, float seconds) {
  const bool touch = Slot<Device>().hasTouchScreen;
  Send(PointerEvent{point, true, touch});
  Wait(seconds);
  Send(PointerEvent{point, false, touch});
  Step();
  return {};
}

Result<> Playtest::Gaze(std::string_view target, float seconds) {
  const Result<Control*> control = FindControl(target);
  PITWALL_TRY(control);
  if (SelectsByGaze(**control)) return TurnHeadTo(**control, seconds);
  const Result<Vec2> point = AimAt(**control);
  PITWALL_TRY(point);
  Send(PointerEvent{*point, false});
  Wait(seconds);
  return {};
}

bool Playtest::SelectsByGaze(const Control& control) const {
  const auto* module = Find<Zephron::UniversalStandaloneInputModule>();
  // What lies on the window over the eyes, such as the headset's menu, is touched even then.
  const Canvas* canvas = control.GetCanvas();
  return module && module->PointsByGaze() && !(canvas && canvas->IsOnWindow());
}

std::optional<Vec2> Playtest::GazedPixel() {
  const auto* module = Find<Zephron::UniversalStandaloneInputModule>();
  const std::optional<Vec2> point = module ? module->GazedPoint() : std::nullopt;
  return point ? std::optional(Canvas::ScreenPixel(*point)) : std::nullopt;
}

Result<> Playtest::TurnHeadTo(Control& control, Vec2 within, float seconds) {
  // Turns that bring the reticle within a pixel of the point; the interface turns by its own scale, so the first
  // mostly does.
  constexpr int kMostTurns = 5;
  constexpr float kCloseEnough = 1;
  // Degrees up or down, as far as a head turns.
  constexpr float kSteepest = 89;
  const Camera* camera = Zephron::VRSystem::GetVRCamera();
  if (!camera) return Fail("there is no camera to look with");
  if (!Slot<Sensors>().IsEmulated()) return Fail("the head cannot be turned: the device's own gyroscope leads");
  const Vec2 eye = Vec2(Canvas::ScreenPixels());
  const Vec2 point = Reveal(control, within) * Canvas::ScreenPixelsPerUnit();
  const float focal = Canvas::FocalPixels();
  const auto turn = [&](Vec2 pixels) {
    return glm::degrees(Vec2(std::atan(pixels.y / focal), std::atan(pixels.x / focal)));
  };
  // The reticle lies in the middle of the view, and the interface stays where it is in the world as the head turns.
  Vec2 view = turn(point - eye * 0.5f);
  for (int turns = 0; turns < kMostTurns; ++turns) {
    Slot<Sensors>().SetEmulatedView(view);
    // The camera follows the head in the frame's updates, and the interface in the next frame's.
    Step();
    Step();
    const std::optional<Vec2> gazed = GazedPixel();
    if (!gazed || glm::length(point - *gazed) < kCloseEnough) break;
    view += turn(point - *gazed);
    view.x = std::clamp(view.x, -kSteepest, kSteepest);
  }
  Wait(seconds);
  return {};
}

Result<> Playtest::LookAndSelect(Control& control, Vec2 within) {
  // Far enough up that nothing of the interface is in view.
  constexpr Vec2 kAwayDegrees{-80, 0};
  // The frames after the dwell in which the selection comes.
  constexpr float kDwellMargin = 0.1f;
  // Each scene has a module of its own, and a frame may end the scene.
  const auto gaze = [] { return Find<Zephron::UniversalStandaloneInputModule>(); };
  const Ref<Control> target(&control);
  const std::string path = control.GetObject().Path();
  // A control that is looked at already selects again only once the gaze has left it and come back.
  if (gaze()->currentLookAtHandler.Get() == &control) {
    Slot<Sensors>().SetEmulatedView(kAwayDegrees);
    Step();
  }
  if (!target || !gaze()) return Fail("{} went away before it was looked at", path);
  PITWALL_TRY(TurnHeadTo(*target, within, 0));
  const auto* module = gaze();
  if (!target || !module) return Fail("{} went away while it was looked at", path);
  if (const Control* other = module->CurrentRaycast.GetControl(); other != target.Get()) {
    return Fail("{} is covered: the reticle lies on {}", path, other ? other->GetObject().Path() : "nothing");
  }
  if (module->SelectsByDwell()) {
    Wait(module->GazeTimeInSeconds + kDwellMargin);
    return {};
  }
  // A tap anywhere selects what is looked at, as long as it does not touch what lies on the window.
  const Vec2 window = Vec2(Slot<Device>().screenSize);
  for (const Vec2 across : {Vec2(0.5f, 0.5f), Vec2(0.75f, 0.5f), Vec2(0.25f, 0.5f)}) {
    const Hit hit = EventSystem::HitAt(window * across);
    if (hit.widget && hit.widget->GetCanvas()->IsOnWindow()) continue;
    return Press(window * across, 0);
  }
  return Fail("no place to tap that the window's own controls leave free");
}

void Playtest::Tap(Key key) {
  for (const bool down : {true, false}) Send(KeyEvent{key, down});
}

void Playtest::Tap(PadButton button) {
  Slot<Input>().Push(PadCountEvent{1});
  for (const bool down : {true, false}) Send(PadButtonEvent{button, down});
}

void Playtest::Type(std::string_view text) { Send(TextEvent{std::string(text)}); }

Result<Picture> Playtest::Screenshot() {
  if (!_window) {
    Result<std::unique_ptr<Window>> window = Window::Open({.headless = true});
    PITWALL_TRY(window);
    _window = *std::move(window);
  }
  const gpu::Target target(Slot<Device>().screenSize, kScreenshotSamples);
  Engine::Draw(target);
  return target.Read();
}

void Playtest::Send(InputEvent event) {
  Slot<Input>().Push(std::move(event));
  Step();
}

Vec2 Playtest::Reveal(Control& control, Vec2 within) {
  const auto aim = [&] { return control.Bounds().min + control.Bounds().Size() * within; };
  ScrollView* view = control.GetObject().GetInParents<ScrollView>();
  if (view && !control.Placed().clip.Contains(aim())) view->Reveal(control);
  return aim();
}

Result<Vec2> Playtest::AimAt(Control& control, Vec2 within) {
  const Vec2 point = Reveal(control, within) * control.PixelsPerUnit();
  if (EventSystem::HitAt(point).GetControl() != &control) return Fail("{} is covered", control.GetObject().Path());
  return point;
}

}  // namespace pitwall
