/*
 * Routes a bound value either to a text widget, as formatted text, or to the object as a message
 * whose name tells the value's type.
 */
#include "framework/bindings/binding_util.h"

#include "engine/scene/object.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace pitwall::Zephron {
namespace {

void Push(const auto& value, std::string_view message, Object* target) {
  if (!target) return;
  // Like every control a slider is a `Text`, but it shows none.
  if (Text* text = target->Get<Text>(); text && !target->Get<Slider>()) return text->SetText(fmt::to_string(value));
  // The name has to match an action that DescribeReceiver registers, and the value's type has to
  // fit that action.
  target->SendMessage(message, value);
}

}  // namespace

void BindingUtil::UpdateBindValue(float val, Object* bindWith) { Push(val, "UpdateFloatBindValue", bindWith); }

void BindingUtil::UpdateBindValue(int val, Object* bindWith) { Push(val, "UpdateIntBindValue", bindWith); }

void BindingUtil::UpdateBindValue(std::string_view val, Object* bindWith) {
  Push(std::string(val), "UpdateStringBindValue", bindWith);
}

}  // namespace pitwall::Zephron
