/*
 * Appends the profile id to whatever the text holds at Start, so a caption set beforehand stays in
 * front.
 */
#include "career/bindings/ui_bind_profile_id.h"

#include "career/cloud/cloud_data_helper.h"
#include "engine/ui/text.h"

namespace pitwall {

void UIBindProfileID::Start() {
  Text* text = GetObject().Get<Text>();
  if (text) text->SetText(text->GetText() + CloudDataHelper::GetStoreProfileID());
}

}  // namespace pitwall
