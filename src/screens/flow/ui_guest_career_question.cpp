#include "screens/flow/ui_guest_career_question.h"

#include "engine/assets/localisation.h"
#include "engine/core/strings.h"
#include "engine/scene/describe.h"
#include "engine/scene/object.h"
#include "engine/ui/text.h"

namespace pitwall {

void UIGuestCareerQuestion::Describe(TypeInfo& type) {
  type.Field("txtBody", &UIGuestCareerQuestion::txtBody);
  type.Action("ClickReplace", &UIGuestCareerQuestion::ClickReplace);
  type.Action("ClickKeep", &UIGuestCareerQuestion::ClickKeep);
}

void UIGuestCareerQuestion::Ask(std::int64_t races, std::function<void(bool)> answer) {
  // A question that is still open is answered first: it keeps the guest.
  Answer(false);
  _answer = std::move(answer);
  if (txtBody) txtBody->SetText(ReplaceAll(Translate("Msg guest career replaced"), "{0}", std::to_string(races)));
  GetObject().SetActive(true);
}

void UIGuestCareerQuestion::Answer(bool replace) {
  // Taken first: the answer may ask again.
  if (auto answer = std::exchange(_answer, nullptr)) {
    GetObject().SetActive(false);
    answer(replace);
  }
}

}  // namespace pitwall
