/*
 * Finds the parts of a loading overlay by name when it is created, then shows, hides and animates
 * them. Parts that are not found stay null and are skipped, so a scene may lack some of them.
 */
#include "uikit/layout/ui_standard_background.h"

#include "engine/assets/localisation.h"
#include "engine/scene/describe.h"
#include "engine/scene/world.h"

namespace pitwall {

void UIStandardBackground::Describe(TypeInfo& type) {
  type.Field("showAtStart", &UIStandardBackground::showAtStart);
  type.Field("overrideLoadingText", &UIStandardBackground::overrideLoadingText);
  type.Action("HideLoadingUI", &UIStandardBackground::HideLoadingUI);
}

void UIStandardBackground::OnCreate() {
  rootLoading = FindObject("@sui-root-loading@");
  // The icons and effects are looked up only when the loading text exists; without it they all
  // stay null.
  if (const Object* text = FindObject("@sui-loading-txt@")) {
    txtLoading = text->Get<Text>();
    imgDownloading = FindObject("@sui-img-download@");
    imgUploading = FindObject("@sui-img-upload@");
    imgEffectLoading1 = FindObject("@sui-img-effect1@");
    imgEffectLoading2 = FindObject("@sui-img-effect2@");
  }
  // Sets the overlay one way or the other, so its state in the scene does not matter.
  showAtStart ? ShowLoadingUI(Translate(overrideLoadingText), 0) : HideLoadingUI();
}

void UIStandardBackground::ShowLoadingUI(const std::string& loadingMessage, int accessInfo) {
  if (txtLoading) txtLoading->SetText(loadingMessage.empty() ? Translate("Loading") : loadingMessage);
  // Each icon is set on every call, so one left from an earlier call goes away: 1 shows the
  // download icon alone, 0 neither.
  if (imgDownloading) imgDownloading->SetActive(accessInfo == kDownloading);
  if (imgUploading) imgUploading->SetActive(accessInfo == kUploading);
  if (rootLoading) rootLoading->SetActive(true);
}

void UIStandardBackground::HideLoadingUI() {
  if (rootLoading) rootLoading->SetActive(false);
}

void UIStandardBackground::Update() {
  // A step per frame and not per second, so the speed follows the frame rate. The two effects turn
  // in opposite directions.
  constexpr Vec3 kTurnPerFrame{0, 0, 1};
  if (!rootLoading || !rootLoading->IsActive()) return;
  if (imgEffectLoading1) imgEffectLoading1->Rotate(kTurnPerFrame);
  if (imgEffectLoading2) imgEffectLoading2->Rotate(-kTurnPerFrame);
}

}  // namespace pitwall
