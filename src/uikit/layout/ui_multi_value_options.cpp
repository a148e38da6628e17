/*
 * Holds the selected index of a row of buttons and repaints the whole row whenever it is set, so
 * no earlier highlight has to be undone.
 */
#include "uikit/layout/ui_multi_value_options.h"

#include "engine/scene/describe.h"
#include "uikit/ui_util.h"

namespace pitwall {

void UIMultiValueOptions::Describe(TypeInfo& type) {
  type.Field("selectStart", &UIMultiValueOptions::selectStart);
  type.Field("values", &UIMultiValueOptions::values);
  type.Field("images", &UIMultiValueOptions::images);
  type.Field("txts", &UIMultiValueOptions::txts);
  type.Action("SetSelected", &UIMultiValueOptions::SetSelected);
}

void UIMultiValueOptions::SetSelected(int sel) {
  // The colour is the button's outline and, faintly, its face, so that the caption stays readable.
  constexpr float kFaceTint = 0.18f;
  // The index must also be valid for `values`, since `GetSelectedValue` reads it with `at`, which
  // throws when out of range.
  _selected = sel;
  for (int i = 0; i < std::ssize(images); ++i) {
    Widget& image = *images[i];
    image.border = i == sel ? UIUtil::green : UIUtil::greyLight;
    image.borderWidth = i == sel ? 2 : 1;
    image.fill = Lerp(UIUtil::black, UIUtil::green, i == sel ? kFaceTint : 0);
    // There may be fewer captions than buttons; the rest are painted without one.
    if (i < std::ssize(txts)) txts[i]->color = i == sel ? UIUtil::green : UIUtil::white;
  }
}

}  // namespace pitwall
