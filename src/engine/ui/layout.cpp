/*
 * Gives the active widgets below a root their rectangles, and then their places on the canvas.
 * `Refresh` finds what changed and drops the stored measures of those widgets and of the ones
 * above them; `Arrange` hands out room from the top down, measuring as it needs; `Place` adds
 * scale, rotation, offset, clip and opacity and lists parents before children. Widths are settled
 * before heights, since a height can depend on the width. The measures are kept in the widgets, so
 * `Refresh` has to run first.
 */
#include "engine/ui/layout.h"

#include <numeric>

namespace pitwall {
namespace {

constexpr int kX = 0;
constexpr int kY = 1;

// The minimum wins over the maximum: with 50 and 30, the result is 50.
float Limit(const Box& box, int axis, float size) {
  return axis == kX ? std::max(box.minWidth, std::min(size, box.maxWidth))
                    : std::max(box.minHeight, std::min(size, box.maxHeight));
}

bool IsAuto(const Box& box, int axis) { return (axis == kX ? box.width : box.height).unit == Length::Unit::Auto; }

Align AlignOf(const Box& child, const Box& parent) { return child.alignSelf.value_or(parent.align); }

/// The share of the spare room that lies before a widget. One that cannot stretch sits in the middle of a row, and at
/// the start of a column.
float Lead(Align align, int crossAxis) {
  if (align == Align::Stretch) return crossAxis == kY ? 0.5f : 0;
  return align == Align::Start ? 0 : align == Align::Center ? 0.5f : 1;
}

/// Top and bottom run along x, the sides along y.
bool OnEdgeAlong(Anchor anchor, int axis) {
  return axis == kX ? anchor == Anchor::Top || anchor == Anchor::Bottom
                    : anchor == Anchor::Left || anchor == Anchor::Right;
}

Vec2 Toward(Anchor anchor) {
  if (anchor == Anchor::Fill) return Vec2(0.5f);
  // Counts on the anchors from `TopLeft` on being numbered row by row, three to a row. Cell 5 is
  // (2, 1), which gives (1, 0.5): the right edge, halfway down.
  const int cell = static_cast<int>(anchor) - static_cast<int>(Anchor::TopLeft);
  return Vec2(IVec2(cell % 3, cell / 3)) * 0.5f;
}

float Gaps(const Box& box, std::size_t count) { return count > 1 ? box.gap * static_cast<float>(count - 1) : 0; }

float Sum(const std::vector<float>& values) { return std::accumulate(values.begin(), values.end(), 0.0f); }

/// The length of a line in which every widget gets at least its size, though growing ones keep their proportions.
float LineLength(const Box& line, const std::vector<Widget*>& flow, const std::vector<float>& sizes, int axis) {
  float fixed = Gaps(line, flow.size());
  float growth = 0;
  float perGrowth = 0;
  for (std::size_t i = 0; i < flow.size(); ++i) {
    fixed += flow[i]->margin.Sum()[axis] + (flow[i]->grow > 0 ? 0 : sizes[i]);
    growth += flow[i]->grow;
    // The neediest widget sets the length for one unit of growth. Sizes 30 and 80 with `grow` 1
    // and 2 need 30 and 40 a unit, so the two take 3 * 40 = 120 and get 40 and 80.
    if (flow[i]->grow > 0) perGrowth = std::max(perGrowth, sizes[i] / flow[i]->grow);
  }
  return fixed + growth * perGrowth;
}

}  // namespace

void Layout::Run(Widget& root, Vec2 size, std::vector<Widget*>& placed) {
  Refresh(root);
  Arrange(root, {Vec2(0), size});
  // `Place` knows the root by the list still being empty.
  placed.clear();
  Place(root, {.clip = {Vec2(0), size}}, placed);
}

// Finding what has changed

bool Layout::Refresh(Widget& widget) {
  std::size_t count = 0;
  bool changed = RefreshChildren(widget, widget.GetObject(), count);
  changed |= count != widget._children.size();
  widget._children.resize(count);
  // With `|=` the content is refreshed even when a change is already known.
  changed |= widget.RefreshContent();
  changed |= !widget._arranged || widget._laidOutAs != widget;
  if (!changed) return false;

  widget._laidOutAs = widget;
  widget._naturalWidth.reset();
  widget._measured.reset();
  // Makes `Arrange` go through the children even if the size stays the same. The result is passed
  // up, so the ancestors are cleared as well.
  widget._arranged = false;
  return true;
}

// Collects the nearest widgets below an object. An object without a widget is looked through, so
// its children join the same list; an inactive one is left out with everything beneath it. `count`
// runs on through the recursion and is the next free index.
bool Layout::RefreshChildren(Widget& widget, const Object& below, std::size_t& count) {
  bool changed = false;
  for (const Object* object : below.Children()) {
    if (!object->IsActive()) continue;
    Widget* child = object->Get<Widget>();
    if (!child) {
      changed |= RefreshChildren(widget, *object, count);
      continue;
    }
    if (count == widget._children.size()) widget._children.push_back(nullptr);
    changed |= std::exchange(widget._children[count++], child) != child;
    changed |= Refresh(*child);
  }
  return changed;
}

// Measuring

Layout::Widgets Layout::InFlow(const Widget& widget) {
  Widgets flow = widget._children;
  std::erase_if(flow, [](const Widget* child) { return child->anchor != Anchor::None; });
  return flow;
}

float Layout::NaturalWidth(Widget& widget) {
  if (const Known fixed = widget.width.Resolve({})) return Limit(widget, kX, *fixed);
  if (widget._naturalWidth) return *widget._naturalWidth;

  const Widgets flow = InFlow(widget);
  std::vector<float> widths;
  float children = 0;
  for (Widget* child : flow) {
    widths.push_back(NaturalWidth(*child));
    children = std::max(children, widths.back() + child->margin.Sum().x);
  }
  if (widget.direction == Direction::Row) children = LineLength(widget, flow, widths, kX);
  // Each column is as wide as the widest child: 3 columns of 100 with a gap of 10 make 320.
  if (widget.direction == Direction::Grid) children = children * widget.columns + Gaps(widget, widget.columns);
  widget._naturalWidth = Limit(widget, kX, std::max(children, widget.ContentWidth()) + widget.padding.Sum().x);
  return *widget._naturalWidth;
}

// A fixed height comes first, then the aspect, and only then the content. The room matters to the
// first alone, so the stored measure needs no more than the width as its key.
float Layout::HeightAt(Widget& widget, float width, Known room) {
  if (const Known fixed = widget.height.Resolve(room)) return Limit(widget, kY, *fixed);
  if (widget.aspect > 0) return Limit(widget, kY, width / widget.aspect);
  if (!widget._measured || widget._measured->x != width) {
    const float inside = std::max(0.0f, width - widget.padding.Sum().x);
    const float content = std::max(ChildrenHeight(widget, inside), widget.ContentHeight(inside));
    widget._measured = {width, Limit(widget, kY, content + widget.padding.Sum().y)};
  }
  return widget._measured->y;
}

float Layout::ChildrenHeight(const Widget& widget, float width) {
  const Widgets flow = InFlow(widget);
  const std::vector<float> widths = FlowWidths(widget, flow, width);
  if (widget.direction == Direction::Grid) {
    const std::vector<float> rows = GridRowHeights(widget, flow, widths);
    return Sum(rows) + Gaps(widget, rows.size());
  }
  std::vector<float> heights;
  float tallest = 0;
  for (std::size_t i = 0; i < flow.size(); ++i) {
    heights.push_back(HeightAt(*flow[i], widths[i]));
    tallest = std::max(tallest, heights.back() + flow[i]->margin.Sum().y);
  }
  return widget.direction == Direction::Column ? LineLength(widget, flow, heights, kY) : tallest;
}

float Layout::WidthIn(Widget& widget, float room, bool stretch) {
  room = std::max(0.0f, room - widget.margin.Sum().x);
  // A width of its own wins over stretching. Otherwise, in a room of 200 with margins of 20, a
  // natural width of 250 is cut to 180, unless the minimum is larger.
  if (const Known fixed = widget.width.Resolve(room)) return Limit(widget, kX, *fixed);
  return Limit(widget, kX, stretch ? room : std::min(room, NaturalWidth(widget)));
}

float Layout::HeightIn(Widget& widget, float width, float room, bool stretch) {
  room = std::max(0.0f, room - widget.margin.Sum().y);
  if (!IsAuto(widget, kY) || widget.aspect > 0) return HeightAt(widget, width, room);
  return Limit(widget, kY, stretch ? room : std::min(room, HeightAt(widget, width)));
}

std::vector<float> Layout::FlowWidths(const Widget& widget, const Widgets& flow, float width) {
  if (widget.direction == Direction::Grid) {
    // With 3 columns and a gap of 10, a width of 320 leaves (320 - 20) / 3 = 100 for a cell.
    width = (width - Gaps(widget, widget.columns)) / static_cast<float>(std::max(1, widget.columns));
  }
  std::vector<float> widths;
  for (Widget* child : flow) {
    // In a row the children start from their natural width and `ShareOut` settles the rest;
    // stretching there would give each the whole row.
    const bool stretch = widget.direction != Direction::Row &&
                         (widget.direction != Direction::Column || AlignOf(*child, widget) == Align::Stretch);
    widths.push_back(WidthIn(*child, width, stretch));
  }
  return widget.direction == Direction::Row ? ShareOut(widget, flow, std::move(widths), kX, width) : widths;
}

/// Hands the room that is left to those that grow, or takes what is missing from those that can shrink.
std::vector<float> Layout::ShareOut(const Widget& widget, const Widgets& flow, std::vector<float> sizes, int axis,
                                    float room) {
  const auto shrinks = [&](const Widget& child) { return IsAuto(child, axis) && child.Shrinks(axis); };
  // Growing widgets count with their margins only, as their size is replaced below. In a room of
  // 300 beside a fixed 100, `grow` 1 and 3 get 50 and 150.
  float spare = room - Gaps(widget, flow.size());
  float growth = 0;
  float shrinkable = 0;
  for (std::size_t i = 0; i < flow.size(); ++i) {
    const Widget& child = *flow[i];
    growth += child.grow;
    spare -= child.margin.Sum()[axis] + (child.grow > 0 ? 0 : sizes[i]);
    if (child.grow <= 0 && shrinks(child)) shrinkable += sizes[i];
  }
  for (std::size_t i = 0; i < flow.size(); ++i) {
    const Widget& child = *flow[i];
    if (child.grow > 0) {
      sizes[i] = Limit(child, axis, std::max(0.0f, spare) * child.grow / growth);
    } else if (spare < 0 && shrinkable > 0 && shrinks(child)) {
      // Shrinks in proportion to size: 200 and 100 in a room of 240 miss 60 of 300, so both are
      // scaled by 0.8, to 160 and 80. What a limit adds or takes is not shared out again.
      sizes[i] = Limit(child, axis, sizes[i] * std::max(0.0f, 1 + spare / shrinkable));
    }
  }
  return sizes;
}

std::vector<float> Layout::GridRowHeights(const Widget& widget, const Widgets& flow, const std::vector<float>& widths) {
  std::vector<float> rows;
  for (std::size_t i = 0; i < flow.size(); ++i) {
    if (i % std::max(1, widget.columns) == 0) rows.push_back(0);
    rows.back() = std::max(rows.back(), HeightAt(*flow[i], widths[i]) + flow[i]->margin.Sum().y);
  }
  return rows;
}

// Arranging

void Layout::Arrange(Widget& widget, const Rect& rect) {
  const bool sameSize = glm::all(glm::lessThan(glm::abs(widget.Size() - rect.Size()), Vec2(1e-3f)));
  widget._rect = rect;
  // Rectangles of children are relative to their parent, so a widget that merely moved keeps them.
  // A change further down has cleared `_arranged` all the way up, and is not missed here.
  if (std::exchange(widget._arranged, true) && sameSize) return;

  const Rect area = widget.ArrangeContent(widget.Inside());
  if (widget.direction == Direction::Row || widget.direction == Direction::Column) ArrangeLine(widget, area);
  if (widget.direction == Direction::Grid) ArrangeGrid(widget, area);
  for (Widget* child : widget._children) {
    if (child->anchor != Anchor::None) {
      Pin(*child, widget.Whole(), Toward(child->anchor), child->anchor == Anchor::Fill);
    } else if (widget.direction == Direction::Stack) {
      Pin(*child, area, Vec2(0.5f), true);
    }
  }
}

void Layout::ArrangeLine(const Widget& widget, const Rect& area) {
  const int along = widget.direction == Direction::Row ? kX : kY;
  const int across = 1 - along;
  const Vec2 room = area.Size();
  const Widgets flow = InFlow(widget);

  const std::vector<float> widths = FlowWidths(widget, flow, room.x);
  std::vector<float> heights;
  heights.reserve(flow.size());
  for (std::size_t i = 0; i < flow.size(); ++i) {
    heights.push_back(along == kY ? HeightAt(*flow[i], widths[i], room.y)
                                  : HeightIn(*flow[i], widths[i], room.y, AlignOf(*flow[i], widget) == Align::Stretch));
  }
  if (along == kY) heights = ShareOut(widget, flow, std::move(heights), kY, room.y);

  float spare = room[along] - Gaps(widget, flow.size()) - Sum(along == kX ? widths : heights);
  for (const Widget* child : flow) spare -= child->margin.Sum()[along];
  // When the children are too long for the line, they start at its beginning and run over the end,
  // whatever `justify` says.
  spare = std::max(0.0f, spare);
  const bool spread = widget.justify == Justify::Between && flow.size() > 1;
  // With 3 children and 60 to spare, each of the 2 gaps grows by 30.
  const float gap = widget.gap + (spread ? spare / static_cast<float>(flow.size() - 1) : 0);
  float cursor = widget.justify == Justify::Center ? spare / 2 : widget.justify == Justify::End ? spare : 0;

  for (std::size_t i = 0; i < flow.size(); ++i) {
    Widget& child = *flow[i];
    const Vec2 size{widths[i], heights[i]};
    const Vec2 outer = size + child.margin.Sum();
    Vec2 corner = area.min + child.margin.before;
    corner[along] += cursor;
    corner[across] += (room[across] - outer[across]) * Lead(AlignOf(child, widget), across);
    Arrange(child, Rect::At(corner, size));
    cursor += outer[along] + gap;
  }
}

void Layout::ArrangeGrid(const Widget& widget, const Rect& area) {
  const Widgets flow = InFlow(widget);
  const std::vector<float> rows = GridRowHeights(widget, flow, FlowWidths(widget, flow, area.Size().x));
  const std::size_t columns = std::max(1, widget.columns);
  // The step from cell to cell, gap included: 3 columns in 320 with a gap of 10 are 110 apart, and
  // the cells are 100 wide, as in `FlowWidths`.
  const float pitch = (area.Size().x + widget.gap) / static_cast<float>(columns);
  float top = area.min.y;
  for (std::size_t i = 0; i < flow.size(); ++i) {
    const float height = rows[i / columns];
    const Vec2 corner{area.min.x + pitch * static_cast<float>(i % columns), top};
    Pin(*flow[i], Rect::At(corner, {pitch - widget.gap, height}), Vec2(0.5f), true);
    if (i % columns == columns - 1) top += height + widget.gap;
  }
}

/// A widget pinned to an edge that has no size of its own along it, such as a bar, spans that edge.
void Layout::Pin(Widget& widget, const Rect& area, Vec2 toward, bool stretch) {
  const bool spansX = stretch || (OnEdgeAlong(widget.anchor, kX) && IsAuto(widget, kX) && NaturalWidth(widget) <= 0);
  const float width = WidthIn(widget, area.Size().x, spansX);
  const bool spansY = stretch || (OnEdgeAlong(widget.anchor, kY) && IsAuto(widget, kY) && widget.aspect <= 0 &&
                                  HeightAt(widget, width) <= 0);
  const Vec2 size{width, HeightIn(widget, width, area.Size().y, spansY)};
  const Vec2 spare = area.Size() - widget.margin.Sum() - size;
  Arrange(widget, Rect::At(area.min + widget.margin.before + spare * toward, size));
}

void Layout::Place(Widget& widget, const Placement& parent, std::vector<Widget*>& placed) {
  const Vec2 half = widget.Size() * 0.5f;
  // Scale and rotation leave the centre where it is; the origin, the top left corner, is worked
  // back from it.
  const Vec2 centre = parent.ToCanvas(widget._rect.Centre() + widget.offset);

  Placement& placement = widget._placement;
  placement.axes = parent.axes;
  // A canvas's own transform says where it stands in the world.
  if (!placed.empty()) {
    const Object& object = widget.GetObject();
    const Vec2 scale = Vec2(object.LocalScale()) * widget.StateScale();
    const Vec2 right = object.LocalRotation() * kRight;
    // Rotation is counted with y up and the canvas has y down, hence the minus. After a quarter
    // turn, `right` is (0, 1) and the widget's x axis becomes (0, -1), up on the canvas.
    placement.axes *= glm::mat2(Vec2(right.x, -right.y) * scale.x, Vec2(right.y, right.x) * scale.y);
  }
  placement.origin = centre - placement.axes * half;
  // Half the size of the upright box around the turned widget: halves of 50 and 10 reach 10 across
  // and 50 down after a quarter turn.
  const Vec2 reach = glm::abs(placement.axes[0]) * half.x + glm::abs(placement.axes[1]) * half.y;
  placement.bounds = {centre - reach, centre + reach};
  placement.clip = parent.clip;
  placement.opacity = parent.opacity * widget.opacity * widget.StateOpacity();
  placed.push_back(&widget);
  if (widget._children.empty()) return;

  Placement inner = placement;
  inner.origin = placement.ToCanvas(widget.ChildrenOffset());
  // The widget itself keeps the clip of its parent; the new one holds for what is below it.
  if (widget.clipsChildren) inner.clip = placement.Visible();
  for (Widget* child : widget._children) Place(*child, inner, placed);
}

}  // namespace pitwall
