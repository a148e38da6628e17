/*
 * Looks up a link's address by its setting's name at start, and opens it on a click.
 */
#include "uikit/layout/ui_link_button.h"

#include "engine/net/url_opener.h"
#include "engine/scene/describe.h"
#include "framework/analytics/event_tracking.h"
#include "framework/settings/zp_settings.h"

namespace pitwall {

void UILinkButton::Describe(TypeInfo& type) {
  type.Field("variableLinkName", &UILinkButton::variableLinkName);
  type.Action("ClickButton", &UILinkButton::ClickButton);
}

void UILinkButton::Start() {
  if (!variableLinkName.empty()) _url = ZP::Settings::API::zpSettings::GetVariable(variableLinkName, "");
  // An empty name leaves `_url` empty too, so such a button is also hidden.
  GetObject().SetActive(!_url.empty());
}

void UILinkButton::ClickButton() {
  if (_url.empty()) return;
  // Tracking gets the name of the setting, not the address.
  EventTracking::NotifyClickLink(variableLinkName);
  Slot<UrlOpener>().Open(_url);
}

}  // namespace pitwall
