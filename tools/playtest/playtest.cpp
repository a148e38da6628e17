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
#include "engine/render/xr.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/scroll_view.h"
#include "playtest/screen_reader.h"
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
  const Result<Vec2> point = AimAt(control);
  PITWALL_TRY(point);
  return Press(*point, seconds);
}

Result<> Playtest::ClickAcross(std::string_view target, float across) {
  const Result<Control*> control = FindControl(target);
  PITWALL_TRY(control);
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
  if (Slot<XR>().ShowsInterfaceToEyes() && Slot<Sensors>().IsEmulated()) return TurnHeadTo(**control, seconds);
  const Result<Vec2> point = AimAt(**control);
  PITWALL_TRY(point);
  Send(PointerEvent{*point, false});
  Wait(seconds);
  return {};
}

Result<> Playtest::TurnHeadTo(Control& control, float seconds) {
  // In a headset the reticle stays in the middle of the view: the head turns until the control lies under it.
  const Camera* camera = Zephron::VRSystem::GetVRCamera();
  if (!camera) return Fail("there is no camera to look with");
  const Vec2 eye = Vec2(Canvas::ScreenPixels());
  const Vec2 point = control.Bounds().Centre() * Canvas::ScreenPixelsPerUnit();
  const float focal = eye.y * 0.5f / std::tan(glm::radians(camera->fieldOfView) * 0.5f);
  const Vec2 away = (point - eye * 0.5f) / focal;
  Slot<Sensors>().SetEmulatedView({glm::degrees(std::atan(away.y)), glm::degrees(std::atan(away.x))});
  Wait(seconds);
  return {};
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

Result<Vec2> Playtest::AimAt(Control& control, Vec2 within) {
  const auto aim = [&] { return control.Bounds().min + control.Bounds().Size() * within; };
  ScrollView* view = control.GetObject().GetInParents<ScrollView>();
  if (view && !control.Placed().clip.Contains(aim())) view->Reveal(control);

  const Vec2 point = aim() * control.PixelsPerUnit();
  if (EventSystem::HitAt(point).GetControl() != &control) return Fail("{} is covered", control.GetObject().Path());
  return point;
}

}  // namespace pitwall
