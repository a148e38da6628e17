#include "services/store/store_confirm_dialog.h"

#include "engine/input/input.h"
#include "engine/scene/describe.h"
#include "engine/scene/object.h"
#include "engine/ui/text.h"

namespace pitwall {

void StoreConfirmDialog::Describe(TypeInfo& type) {
  type.Field("txtTitle", &StoreConfirmDialog::txtTitle);
  type.Field("txtDescription", &StoreConfirmDialog::txtDescription);
  type.Field("txtPrice", &StoreConfirmDialog::txtPrice);
  type.Action("ClickBuy", &StoreConfirmDialog::ClickBuy);
  type.Action("ClickDecline", &StoreConfirmDialog::ClickDecline);
}

void StoreConfirmDialog::Update() {
  // As an ad card does: the framework's input service lies above this floor, so the keys that always mean Back are
  // read here, and the screens below hear none of it while the store asks (`SandboxStore::IsAsking`).
  if (const Input& input = Slot<Input>(); (input[Key::Escape] | input[PadButton::B]).pressed) ClickDecline();
}

void StoreConfirmDialog::Answer(Result<> result) {
  // Taken first: the answer may destroy this dialog, and it counts once.
  if (auto answer = std::exchange(onAnswer, nullptr)) {
    GetObject().Destroy();
    answer(std::move(result));
  }
}

}  // namespace pitwall
