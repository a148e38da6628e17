/*
 * Swaps the picture on the component's own image by person id and tints a shirt image laid over
 * it. SetIcon comes before SetTeamStyle, which does nothing until the shirt has a texture.
 */
#include "uikit/ui_bind_icon.h"

#include "engine/scene/describe.h"
#include "uikit/ui_util.h"

namespace pitwall {

void UIBindIcon::Describe(TypeInfo& type) {
  type.Field("defaultSprite", &UIBindIcon::defaultSprite);
  type.Field("teamOverlayImage", &UIBindIcon::teamOverlayImage);
}

void UIBindIcon::SetIcon(std::int64_t id) {
  // std::exchange stores the new id and hands back the old one, so asking again for the person
  // already shown loads nothing.
  if (id == std::exchange(_iconID, id)) return;
  const std::shared_ptr<const Texture> portrait = UIUtil::LoadCharacterIcon(id);
  ShowPicture(portrait ? portrait : defaultSprite);
  if (teamOverlayImage) teamOverlayImage->texture = UIUtil::LoadShirtOverlay(id);
}

void UIBindIcon::SetTeamStyle(std::int64_t style) {
  if (!teamOverlayImage || !teamOverlayImage->texture) return;
  teamOverlayImage->color = UIUtil::GetColorForCarStyle(style);
  // SetIcon only swaps the texture, so this call is what brings the shirt back after ClearIcon has
  // hidden it.
  teamOverlayImage->Show(true);
}

void UIBindIcon::ClearIcon() {
  // Forgetting the id lets the same person be shown again.
  _iconID = 0;
  ShowPicture(defaultSprite);
  if (teamOverlayImage) teamOverlayImage->Show(false);
}

void UIBindIcon::ShowPicture(std::shared_ptr<const Texture> picture) const {
  if (Image* image = GetObject().Get<Image>()) image->texture = std::move(picture);
}

}  // namespace pitwall
