/*
 * Gives the base widget its described fields, its styles, its link to the canvas and its default
 * painting. The placement comes from layout, so `Bounds` has the canvas refresh before it answers.
 * `Paint` draws the surface alone, and a widget with more to show overrides it.
 */
#include "engine/ui/widget.h"

#include "engine/scene/describe.h"
#include "engine/scene/theme.h"
#include "engine/ui/canvas.h"
#include "engine/ui/painter.h"

namespace pitwall {

void Widget::Describe(TypeInfo& type) {
  // These fields belong to `Box` and `Surface`, so their member pointers name the base. Giving
  // `Widget` explicitly registers them as fields of the widget.
  const auto inherited = [&]<class Value, class Base>(std::string name, Value Base::* member) {
    type.Field<Widget, Value>(std::move(name), member);
  };
  inherited("width", &Box::width);
  inherited("height", &Box::height);
  inherited("minWidth", &Box::minWidth);
  inherited("minHeight", &Box::minHeight);
  inherited("maxWidth", &Box::maxWidth);
  inherited("maxHeight", &Box::maxHeight);
  inherited("aspect", &Box::aspect);
  inherited("grow", &Box::grow);
  inherited("anchor", &Box::anchor);
  inherited("alignSelf", &Box::alignSelf);
  inherited("margin", &Box::margin);
  inherited("padding", &Box::padding);
  inherited("direction", &Box::direction);
  inherited("gap", &Box::gap);
  inherited("columns", &Box::columns);
  inherited("align", &Box::align);
  inherited("justify", &Box::justify);

  inherited("fill", &Surface::fill);
  inherited("fillTo", &Surface::fillTo);
  inherited("sideways", &Surface::sideways);
  inherited("border", &Surface::border);
  inherited("borderWidth", &Surface::borderWidth);
  inherited("radius", &Surface::radius);
  inherited("shadow", &Surface::shadow);
  inherited("shadowColor", &Surface::shadowColor);

  type.Field("offset", &Widget::offset);
  type.Field("opacity", &Widget::opacity);
  type.Field("clipsChildren", &Widget::clipsChildren);
  type.Field("blocks", &Widget::blocks);
  type.Action("ApplyStyle", &Widget::ApplyStyle);
}

void Widget::ApplyStyle(std::string_view styles) {
  const Result<> applied = Slot<Theme>().Apply(styles, *this);
  if (!applied) LogError("{}: {}", GetObject().Path(), applied.error().message);
}

void Widget::SetColor(Color color) {
  fill = color;
  // A second colour left over from before would otherwise stay beside the new fill.
  fillTo.reset();
}

Rect Widget::Bounds() const {
  // Without a canvas there is nothing to refresh, and the last placement is returned as it is.
  if (Canvas* canvas = GetCanvas()) canvas->Refresh();
  return _placement.bounds;
}

Canvas* Widget::GetCanvas() const { return GetObject().GetInParents<Canvas>(); }

float Widget::PixelsPerUnit() const {
  const Canvas* canvas = GetCanvas();
  return canvas ? canvas->PixelsPerUnit() : Canvas::ScreenPixelsPerUnit();
}

void Widget::Paint(Painter& painter) const { PaintSurface(painter); }

bool Widget::HasLooks() const {
  // Counts only what can be seen: a border 2 wide with an alpha of 0 does not count, but a visible
  // second colour does, even with a clear fill.
  return fill.a > 0 || fillTo.value_or(kClear).a > 0 || (borderWidth > 0 && border.a > 0) ||
         (shadow > 0 && shadowColor.a > 0);
}

void Widget::PaintSurface(Painter& painter) const { painter.DrawSurface(Whole(), *this); }

}  // namespace pitwall
