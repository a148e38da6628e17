#pragma once

#include "engine/scene/describe.h"
#include "engine/ui/text.h"

namespace pitwall {

/// A mark beside a label, such as the stripe before a seat's name, shown only while the label says something: a list
/// of candidates leaves the label empty, and a stripe beside nothing reads as a fault.
class LabelMark : public Component {
 public:
  static void Describe(TypeInfo& type) {
    type.Field("mark", &LabelMark::mark);
    type.Field("label", &LabelMark::label);
  }

  Ref<Object> mark;
  Ref<Text> label;

 private:
  // After the updates and routines that write the label.
  void LateUpdate() override {
    const bool says = label && !label->Shown().empty();
    if (mark && mark->IsActive() != says) mark->SetActive(says);
  }
};

}  // namespace pitwall
