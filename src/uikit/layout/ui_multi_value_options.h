#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/text.h"

namespace pitwall {

/// A row of buttons of which one is selected, each standing for a number.
class UIMultiValueOptions : public Component {
 public:
  static void Describe(TypeInfo& type);

  int selectStart = 0;
  std::vector<int> values;
  std::vector<Ref<Widget>> images;
  /// Filled in by the screen.
  std::vector<Ref<Text>> txts;

  void SetSelected(int sel);
  int GetSelected() const { return _selected; }
  int GetSelectedValue() const { return values.at(_selected); }

 private:
  void Start() override { SetSelected(selectStart); }

  int _selected = 0;
};

}  // namespace pitwall
