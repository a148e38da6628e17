/*
 * Keeps a Text in step with one number of a resource. Each Update looks the resource up by its id,
 * asks the subclass's Read for the number and hands that to Show, which puts prefix and postfix
 * around it. Subclasses choose the number, and UIBindResourceAmount also the colour.
 */
#include "career/bindings/amount_bindings.h"

#include "career/resources/expense_resource.h"
#include "engine/scene/describe.h"
#include "uikit/amounts.h"
#include "uikit/ui_util.h"

namespace pitwall {

void AmountBinding::Describe(TypeInfo& type) {
  type.Field("resourceID", &AmountBinding::resourceID);
  type.Field("prefix", &AmountBinding::prefix);
  type.Field("postfix", &AmountBinding::postfix);
}

void AmountBinding::Start() { _txt = GetObject().Get<Text>(); }

void AmountBinding::Update() {
  const AbstractResource* resource = AbstractResource::FindResource(resourceID);
  // An empty optional, from a missing resource, a missing text or a Read that meets the wrong kind
  // of resource, skips Show, so the last text stays.
  if (const std::optional<float> amount = resource && _txt ? Read(*resource) : std::nullopt) Show(*_txt, *amount);
}

void AmountBinding::Show(Text& text, float amount) const { text.SetText(prefix + FormatAmount(amount) + postfix); }

void UIBindResourceAmount::Start() {
  AmountBinding::Start();
  // Taken before the first Show can turn the text red; Show goes back to it once the amount is no
  // longer negative.
  if (_txt) _defaultColor = _txt->color;
}

std::optional<float> UIBindResourceAmount::Read(const AbstractResource& resource) const {
  return resource.GetUnitAmount();
}

void UIBindResourceAmount::Show(Text& text, float amount) const {
  AmountBinding::Show(text, amount);
  text.color = amount < 0 ? UIUtil::red : _defaultColor;
}

std::optional<float> UIBindExpenseAmount::Read(const AbstractResource& resource) const {
  const auto* expense = dynamic_cast<const ExpenseResource*>(&resource);
  if (!expense) return std::nullopt;
  return static_cast<float>(expense->GetExpenses());
}

void UIBindMinMaxResource::Describe(TypeInfo& type) {
  AmountBinding::Describe(type);
  type.Field("bindMax", &UIBindMinMaxResource::bindMax);
}

std::optional<float> UIBindMinMaxResource::Read(const AbstractResource& resource) const {
  const auto* expense = dynamic_cast<const ExpenseResource*>(&resource);
  if (!expense) return std::nullopt;
  return bindMax ? expense->GetMaxRange() : expense->GetMinRange();
}

}  // namespace pitwall
