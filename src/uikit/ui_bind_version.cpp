/*
 * On start, appends the application's version to whatever text its object already shows, if it has
 * one.
 */
#include "uikit/ui_bind_version.h"

#include "engine/ui/text.h"
#include "framework/settings/zp_settings.h"

namespace pitwall {

void UIBindVersion::Start() {
  Text* text = GetObject().Get<Text>();
  if (text) text->SetText(text->GetText() + ZP::Settings::API::zpSettings::appVersion());
}

}  // namespace pitwall
