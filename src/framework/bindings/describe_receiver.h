/*
 * Registers a receiver's three bind methods as actions under the very names that BindingUtil
 * sends, which is how its messages arrive.
 */
#pragma once

#include "engine/scene/describe.h"
#include "framework/bindings/binding_util.h"

namespace pitwall::Zephron {

template <std::derived_from<IBindingReceiver> Receiver>
void DescribeReceiver(TypeInfo& type) {
  type.Action("UpdateIntBindValue", &Receiver::UpdateIntBindValue);
  type.Action("UpdateFloatBindValue", &Receiver::UpdateFloatBindValue);
  type.Action("UpdateStringBindValue", &Receiver::UpdateStringBindValue);
}

}  // namespace pitwall::Zephron
