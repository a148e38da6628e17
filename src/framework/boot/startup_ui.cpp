/*
 * Runs the start-up screen on behalf of the boot sequence. Init hides the panels;
 * TryActivateMessage then either shows the message or goes straight to the ready action. A click
 * on OK counts the confirmation, lets the frame end and runs that same action. Both ways finish in
 * Close, and the loading of any scene but the boot scene removes the screen as well. Texts are
 * read through ZpApi::Settings(), which initialises the framework if that has not happened yet.
 */
#include "framework/boot/startup_ui.h"

#include "engine/engine.h"
#include "engine/net/url_opener.h"
#include "engine/scene/describe.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/storage/preferences.h"
#include "engine/ui/animation.h"
#include "engine/ui/event_system.h"
#include "framework/boot/launch.h"
#include "framework/boot/zp_api.h"
#include "framework/settings/settings.h"

namespace pitwall::Zephron {
namespace {

constexpr std::string_view kConfirmations = "[zephron].msg-ok-count";
constexpr int kDefaultFontSize = 14;
constexpr int kLargestFontSize = 96;
constexpr float kDistanceInVR = 600;
constexpr float kScaleInVR = 0.5f;

std::string Setting(std::string_view name, std::string_view fallback = {}) {
  return ZpApi::Settings()->GetVariable(name, fallback);
}

void DrawAttention(const Button& button, bool wanted) {
  Animation* animation = button.GetObject().Get<Animation>();
  if (!animation) return;
  // Rewound before it is disabled, so that a button losing the focus does not stay frozen halfway
  // through its animation.
  if (!wanted && animation->IsPlaying()) animation->Rewind();
  animation->SetEnabled(wanted);
  if (wanted && !animation->IsPlaying()) animation->Play();
}

void Place(Object& object, Vec3 position, float scale) {
  object.SetLocalPosition(position);
  object.SetLocalRotation(kNoRotation);
  object.SetLocalScale(Vec3(scale));
}

}  // namespace

void StartupUI::Describe(TypeInfo& type) {
  type.Field("loadingRoot", &StartupUI::loadingRoot);
  type.Field("msgRoot", &StartupUI::msgRoot);
  type.Field("uiTxtMsg", &StartupUI::uiTxtMsg);
  type.Field("buttonOK", &StartupUI::buttonOK);
  type.Field("uiTxtOK", &StartupUI::uiTxtOK);
  type.Field("buttonMore", &StartupUI::buttonMore);
  type.Field("uiTxtMore", &StartupUI::uiTxtMore);
  type.Field("canvas", &StartupUI::canvas);
  type.Action("OnClickOK", &StartupUI::OnClickOK);
  type.Action("OnClickMore", &StartupUI::OnClickMore);
}

Result<> StartupUI::Validate() const {
  if (msgRoot && uiTxtMsg && buttonOK && uiTxtOK && buttonMore && uiTxtMore && canvas) return {};
  return Fail("of the start-up screen's fields only loadingRoot may be left out");
}

void StartupUI::OnCreate() {
  Slot<Scenes>().loaded.Connect(*this, [this](const std::string& scene) {
    if (scene == kBootScene) return;
    GetObject().SetActive(false);
    GetObject().Destroy();
  });
}

void StartupUI::Init() {
  DrawAttention(*buttonOK, false);
  DrawAttention(*buttonMore, false);
  ActiveLoading(false);
  msgRoot->SetActive(false);
}

void StartupUI::ActiveLoading(bool active) {
  if (loadingRoot) loadingRoot->SetActive(active);
}

void StartupUI::EnterVRMode() {
  VRViewer* viewer = Find<VRViewer>();
  if (!viewer) return;
  viewer->ShowInWorld(*canvas);
  // The new parent has to be set before Place, whose values are local to it: 600 units ahead of
  // the viewer, at half size.
  GetObject().SetParent(&viewer->ViewerObject());
  Place(canvas->GetObject(), Vec3(0), 1);
  Place(GetObject(), kForward * kDistanceInVR, kScaleInVR);
}

void StartupUI::TryActivateMessage() {
  const std::string text = Setting("zp_msg_text");
  msgRoot->SetActive(!text.empty());
  if (!text.empty()) return ShowMessage(text);
  DoActionReady();
  // The ready action has already run, so the delay only lets the screen linger. A scene that loads
  // meanwhile removes it sooner through the handler in OnCreate.
  Close(1);
}

void StartupUI::ShowMessage(const std::string& text) {
  // Not by way of the parent, which in VR is the viewer.
  if (const ZpApi* boot = ZpApi::Instance()) boot->GetObject().SendRequiredMessage("_ShowStartMessage");
  ActiveLoading(false);

  // A missing setting gives 14, a 0 becomes 1 and a 200 becomes 96.
  uiTxtMsg->size =
      std::clamp(ZpApi::Settings()->GetVariableInt("zp_msg_fontsize", kDefaultFontSize), 1, kLargestFontSize);
  uiTxtMsg->SetText(text);
  uiTxtOK->SetTerm(Setting("zp_msg_oklabel", "OK"));
  uiTxtMore->SetTerm(Setting("zp_msg_morelabel", "privacy policy"));
  buttonMore->Show(!Setting("zp_msg_moreurl").empty());
  if (Setting("zp_msg_style", "terms") == "update") {
    // Only the Surface part of the buttons is exchanged, and below it the text colours. The
    // references stay, so buttonOK still confirms and still gets the first focus.
    std::swap<Surface>(*buttonOK, *buttonMore);
    std::swap(uiTxtOK->color, uiTxtMore->color);
  }

  if (InputService* input = ZpApi::Input<InputService>(); input && !input->IsUsingInputMapper()) {
    input->UseStandardInputModule();
  }
  Slot<EventSystem>().SetFocus(buttonOK);
}

void StartupUI::Update() {
  if (!msgRoot->IsActive()) return;
  // Reached only while the message is up; after that, Escape does not quit from here.
  if (Slot<Input>()[Key::Escape].released) Engine::Quit();

  const Control* focus = Slot<EventSystem>().Focus();
  // Focus on some other control leaves both animations as they are, while no focus at all stops
  // both.
  if (focus && focus != buttonOK && focus != buttonMore) return;
  DrawAttention(*buttonOK, focus == buttonOK);
  DrawAttention(*buttonMore, focus == buttonMore);
}

void StartupUI::OnClickOK() {
  Preferences& preferences = Slot<Preferences>();
  preferences.SetInt(kConfirmations, preferences.GetInt(kConfirmations) + 1);
  // Saved before the routine starts, as the ready action at its end may replace the scene.
  preferences.Save();
  StartRoutine(AfterClickAction());
}

Routine StartupUI::AfterClickAction() {
  msgRoot->SetActive(false);
  if (const ZpApi* boot = ZpApi::Instance(); boot && boot->showLoadingUI) ActiveLoading(true);
  // Gives the hidden message and the loading panel a frame on screen before a scene load can
  // begin.
  co_await EndOfFrame();
  DoActionReady();
  Close(0);
}

void StartupUI::OnClickMore() { Slot<UrlOpener>().Open(Setting("zp_msg_moreurl")); }

void StartupUI::DoActionReady() {
  if (ZpApi* boot = ZpApi::Instance()) boot->DoActionReady();
}

void StartupUI::Close(float delay) {
  buttonOK->interactable = buttonMore->interactable = false;
  GetObject().Destroy(delay);
}

}  // namespace pitwall::Zephron
