/*
 * Registers the interface's components with `ComponentTypes`, tying each name to a C++ class.
 * Several names can share one class, as "Image" and "Bar" do.
 */
#include "engine/ui/ui_components.h"

#include "engine/scene/component_types.h"
#include "engine/ui/animation.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_input.h"

namespace pitwall {

void AddUiComponents(ComponentTypes& types) {
  // Names that share a type differ by their default style in the theme.
  for (const char* name : {"Panel", "Row", "Column", "Grid", "Spacer"}) types.AddObject<Widget>(name);
  for (const char* name : {"Text", "Icon"}) types.AddObject<Text>(name);
  for (const char* name : {"Image", "Bar"}) types.AddObject<Image>(name);
  types.AddObject<Button>("Button");
  types.AddObject<Canvas>("Canvas");
  types.AddObject<ScrollView>("ScrollView");
  types.AddObject<Scrollbar>("Scrollbar");
  types.AddObject<Slider>("Slider");
  types.AddObject<TextInput>("TextInput");
  // The one entry that goes through `Add` instead of `AddObject`, which all the names above use.
  types.Add<Animation>("Animation");
}

}  // namespace pitwall
