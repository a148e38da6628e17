/*
 * Keeps a dialog's widgets in step with its dirty flag and passes the closing on to the hub.
 * Changes to the flag go through SetDirty, so label, icon, style and cancel button follow it, and
 * enabling the dialog resets them all.
 */
#include "uikit/ui_dialog_menu.h"

#include "engine/scene/describe.h"
#include "engine/scene/world.h"
#include "uikit/career_hub.h"

namespace pitwall {

void UIDialogMenu::Describe(TypeInfo& type) {
  type.Field("isPopUp", &UIDialogMenu::isPopUp);
  type.Field("returnView", &UIDialogMenu::returnView);
  type.Field("buttonCloseConfirm", &UIDialogMenu::buttonCloseConfirm);
  type.Field("buttonCancel", &UIDialogMenu::buttonCancel);
  type.Field("txtCloseConfirm", &UIDialogMenu::txtCloseConfirm);
  type.Action("MarkAsDirty", &UIDialogMenu::MarkAsDirty);
  type.Action("ClickCloseConfirm", &UIDialogMenu::ClickCloseConfirm);
  type.Action("ClickCancel", &UIDialogMenu::ClickCancel);
}

void UIDialogMenu::SetDirty(bool dirty) {
  _dirty = dirty;
  if (buttonCancel) buttonCancel->Show(dirty);
  if (txtCloseConfirm) txtCloseConfirm->SetTerm(dirty ? "CONFIRM" : "CLOSE");
  // The widgets are optional; this one is handled last because its absence ends the method.
  if (!buttonCloseConfirm) return;
  buttonCloseConfirm->ApplyStyle(dirty ? "primary" : "neutral");
  buttonCloseConfirm->icon = dirty ? "check" : "close";
}

void UIDialogMenu::Close(bool confirm) const {
  // The confirm flag matters only to a view: a popup closes the same way from either button.
  if (CareerHub* hub = Find<CareerHub>()) isPopUp ? hub->ClosePopUpUI() : hub->CloseUI(confirm, returnView);
}

}  // namespace pitwall
