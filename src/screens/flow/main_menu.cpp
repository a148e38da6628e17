/*
 * Runs a plain start screen: every frame turns the car and looks for Escape, while the game button
 * starts a routine that shows the loading object, waits and then loads the scene "sync".
 */
#include "screens/flow/main_menu.h"

#include "engine/core/time.h"
#include "engine/device/device.h"
#include "engine/input/input.h"
#include "engine/scene/describe.h"
#include "engine/scene/scenes.h"
#include "framework/boot/zp_api.h"

namespace pitwall {

void MainMenu::Describe(TypeInfo& type) {
  type.Field("car", &MainMenu::car);
  type.Field("loading", &MainMenu::loading);
  type.Action("ClickGame", &MainMenu::ClickGame);
}

// The screen may sleep as the system says, as it does outside a race.
void MainMenu::Start() { Slot<Device>().neverSleep = false; }

void MainMenu::Update() {
  if (Slot<Input>()[Key::Escape].pressed) Zephron::ZpApi::QuitApp();
  // Scaled by the frame's time, the turn is the same at any frame rate: a frame of 0.02 seconds
  // adds 0.03 degrees.
  if (car) car->Rotate(Vec3(0, kCarDegreesPerSecond * Time::Delta(), 0));
}

void MainMenu::ClickGame() { StartRoutine(LoadGame()); }

Routine MainMenu::LoadGame() {
  if (loading) loading->SetActive(true);
  co_await Seconds(kLoadingSeconds);
  Slot<Scenes>().Load("sync");
}

}  // namespace pitwall
