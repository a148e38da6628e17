/*
 * Turns the canvases into data for a play test: the texts and controls a player could see or use,
 * and the faults in the layout. Most queries start from Uncovered, which walks the widgets in
 * painting order and drops those that a later blocking widget hides; captions, names and states
 * then narrow that list. CoveringProblems makes a walk of its own with other rules, and its
 * findings join LayoutProblems, then ScreenProblems, then DescribeScreen. No result is kept
 * between calls, so each query walks the canvases again.
 */
#include "playtest/screen_reader.h"

#include <nlohmann/json.hpp>

#include "engine/assets/localisation.h"
#include "engine/core/slots.h"
#include "engine/core/strings.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"

namespace pitwall {
namespace {

bool IsScrolled(const Widget& widget) { return widget.GetObject().GetInParents<ScrollView>() != nullptr; }

/// The widgets of one kind, from the bottom up, without those that lie wholly beneath something else.
template <class T>
std::vector<T*> Uncovered() {
  std::vector<T*> all;
  // What lies on the window over a headset's eyes is a layer of its own, in units of its own.
  for (const std::vector<Canvas*>& layer : {Canvas::OnScreen(), Canvas::OnWindow()}) {
    // Kept apart for each layer, so that a widget in one can't hide a widget in the other by
    // comparing rectangles of different units.
    std::vector<T*> found;
    for (Canvas* canvas : layer) {
      canvas->Refresh();
      for (Widget* widget : canvas->Widgets()) {
        // Skipped before the blocking test, so a fully transparent widget is neither listed nor
        // hides what lies beneath it.
        if (widget->Placed().opacity <= 0) continue;
        if (widget->Blocks()) {
          std::erase_if(found, [&](const T* beneath) {
            // A widget scrolled out of view has no visible part, so its clip stands in for it: a
            // panel over the middle of the scroll view then hides the rows outside the view too.
            const Rect seen =
                beneath->Placed().Visible().IsEmpty() ? beneath->Placed().clip : beneath->Placed().Visible();
            return widget->Placed().Visible().Contains(seen.Centre()) &&
                   !widget->GetObject().IsWithin(beneath->GetObject()) &&
                   !(IsScrolled(*widget) && beneath->Placed().Visible().IsEmpty());
          });
        }
        // Added after the erasing, so a widget is tested only against later ones. A disabled
        // widget is left out here, yet it may already have hidden others above.
        if (T* match = dynamic_cast<T*>(widget); match && widget->IsEnabled()) found.push_back(match);
      }
    }
    all.insert(all.end(), found.begin(), found.end());
  }
  return all;
}

std::vector<Text*> Captions() {
  std::vector<Text*> texts = Uncovered<Text>();
  std::erase_if(texts, [](const Text* text) { return text->Shown().empty(); });
  return texts;
}

/// Its own caption, and those of the widgets that it is made of.
std::vector<std::string> CaptionsOf(const Control& control) {
  std::vector<std::string> captions;
  for (const Text* text : control.GetObject().GetAllInChildren<Text>()) {
    // The nearest control must be this one, so a button inside a larger control keeps its caption
    // to itself.
    if (!text->Shown().empty() && text->GetObject().GetInParents<Control>() == &control)
      captions.push_back(text->Shown());
  }
  // A scroll view reports no captions, since loose texts in its content would otherwise make the
  // whole list answer to them.
  return dynamic_cast<const ScrollView*>(&control) ? std::vector<std::string>() : captions;
}

/// "#row/fire" is a control "fire" somewhere below an object "row".
bool HasName(const Object& object, std::string_view path) {
  // Works from the last part to the first. For "row/fire" the slash is at 3, so the object must be
  // called "fire" and "row" is sought above it. Without a slash, npos + 1 wraps to 0 and the whole
  // path is the name.
  const std::size_t slash = path.rfind('/');
  if (object.name != path.substr(slash + 1)) return false;
  if (slash == path.npos) return true;
  // Climbs past ancestors that don't match, so other objects may lie between two parts of the
  // path.
  const Object* above = object.Parent();
  while (above && !HasName(*above, path.substr(0, slash))) above = above->Parent();
  return above != nullptr;
}

bool Matches(const Control& control, std::string_view target) {
  if (target.starts_with('#')) return HasName(control.GetObject(), target.substr(1));
  // Captions must match whole, in any letter case: "start" finds "START" but not "START RACE".
  const std::string wanted = ToUpper(target);
  return std::ranges::any_of(CaptionsOf(control),
                             [&](const std::string& caption) { return ToUpper(caption) == wanted; });
}

Json Describe(const Control& control) {
  const std::vector<std::string> captions = CaptionsOf(control);
  const float pixelsPerUnit = control.PixelsPerUnit();
  // The full bounds in whole pixels, clipped parts included. At 1.5 pixels per unit, a corner at
  // 10.4 units becomes 15.6 and is given as 16.
  const IVec2 corner = glm::round(control.Placed().bounds.min * pixelsPerUnit);
  const IVec2 size = glm::round(control.Placed().bounds.Size() * pixelsPerUnit);
  return {{"name", control.GetObject().name},
          {"text", captions.empty() ? "" : captions.front()},
          {"rect", {corner.x, corner.y, size.x, size.y}},
          {"enabled", control.IsOperable()}};
}

const Widget* Above(const Widget& widget) {
  // Starts at the parent, because a search from the widget's own object could find the widget
  // itself.
  const Object* parent = widget.GetObject().Parent();
  return parent ? parent->GetInParents<Widget>() : nullptr;
}

/// It would show something, but has no width or no height to show it in.
bool LacksRoom(const Widget& widget) {
  constexpr float kNone = 1e-3f;
  return widget.HasLooks() && glm::any(glm::lessThan(widget.Size(), Vec2(kNone)));
}

/// Where a widget gets no room its children get none either, so only the first says where it starts.
bool LacksRoomFirst(const Widget& widget) {
  if (!LacksRoom(widget)) return false;
  // Goes all the way up, as an ancestor with room may lie between two without. An ancestor without
  // looks never counts, so an empty plain container doesn't silence its children.
  for (const Widget* above = Above(widget); above; above = Above(*above)) {
    if (LacksRoom(*above)) return false;
  }
  return true;
}

// The growth lets the inner rectangle stick out slightly, so rounding in the layout isn't taken
// for clipping.
bool Holds(const Rect& outer, const Rect& inner) { return outer.Grown(1).Intersection(inner) == inner; }

/// A bar: a picture-less patch that fills along its length.
bool IsBar(const Widget& widget) {
  const auto* image = dynamic_cast<const Image*>(&widget);
  if (!image || image->texture || image->fillMethod == Image::FillMethod::Radial) return false;
  const Vec2 size = widget.Size();
  // The long side may be either one: 90 by 30 is a bar, 30 by 90 too, 80 by 30 is not.
  return std::max(size.x, size.y) >= 3 * std::min(size.x, size.y);
}

/// A row of a list: one of at least three rows that a column stacks.
bool IsListRow(const Widget& widget) {
  const Widget* list = Above(widget);
  if (widget.direction != Direction::Row || !list || list->direction != Direction::Column) return false;
  int rows = 0;
  for (const Object* sibling : list->GetObject().Children()) {
    const auto* row = sibling->Get<Widget>();
    // Only active rows count, so a column with five rows of which two are active is not a list.
    rows += row && sibling->IsActiveInHierarchy() && row->direction == Direction::Row;
  }
  return rows >= 3;
}

/// What a player must see whole: a control, a bar, or a row of a list.
std::string_view KindToKeepClear(const Widget& widget) {
  if (dynamic_cast<const Canvas*>(&widget)) return {};
  // Asked before the shape tests, so a control that is also long or stacked is still called a
  // control. An empty answer means that covering the widget is no problem.
  if (dynamic_cast<const Control*>(&widget)) return "control";
  if (IsBar(widget)) return "bar";
  if (IsListRow(widget)) return "row";
  return {};
}

/// Shown controls that lie over part of a control, a bar or a row that is still seen beneath them.
std::vector<std::string> CoveringProblems() {
  constexpr float kTolerance = 0.5f;
  std::vector<std::string> problems;
  for (const std::vector<Canvas*>& layer : {Canvas::OnScreen(), Canvas::OnWindow()}) {
    struct Seen {
      const Widget* widget;
      std::string_view kind;
    };
    std::vector<Seen> seen;
    for (Canvas* canvas : layer) {
      canvas->Refresh();
      for (const Widget* widget : canvas->Widgets()) {
        // Unlike in Uncovered, a disabled widget is ignored entirely here: it neither covers nor
        // is covered.
        if (widget->Placed().opacity <= 0 || !widget->IsEnabled()) continue;
        const Rect over = widget->Placed().Visible();
        const bool control = dynamic_cast<const Control*>(widget) && widget->Blocks();
        std::erase_if(seen, [&](const Seen& beneath) {
          const Rect under = beneath.widget->Placed().Visible();
          // Parts of one another may overlap freely, and so may neighbours that merely touch: the
          // overlap must outlast shrinking by the tolerance.
          if (widget->GetObject().IsWithin(beneath.widget->GetObject()) ||
              beneath.widget->GetObject().IsWithin(widget->GetObject()) ||
              over.Intersection(under).Grown(-kTolerance).IsEmpty()) {
            return false;
          }
          // Scrolled content is expected to pass beneath fixed controls, so it isn't reported. A
          // reported widget leaves the list, so further controls over it add no second report.
          if (control && !IsScrolled(*beneath.widget)) {
            problems.push_back(fmt::format("{} covers the {} {}", widget->GetObject().Path(), beneath.kind,
                                           beneath.widget->GetObject().Path()));
            return true;
          }
          // A panel over it hides it, and what lies on that panel is no fault.
          return widget->Blocks() && over.Contains(under.Centre());
        });
        if (const std::string_view kind = KindToKeepClear(*widget); !kind.empty() && !over.IsEmpty())
          seen.push_back({widget, kind});
      }
    }
  }
  return problems;
}

}  // namespace

std::vector<std::string> ShownTexts() {
  std::vector<std::string> texts;
  for (const Text* text : Captions()) texts.push_back(text->Shown());
  return texts;
}

bool IsTextShown(std::string_view text) {
  const std::string wanted = ToUpper(text);
  return std::ranges::any_of(ShownTexts(), [&](const std::string& shown) { return Contains(ToUpper(shown), wanted); });
}

Result<Control*> FindControl(std::string_view target) {
  // An ending such as " @2" picks among several matches. If no number follows the mark, the whole
  // target is taken as the name or caption.
  const std::size_t mark = target.rfind(" @");
  const std::optional<int> ordinal = mark == target.npos ? std::nullopt : ParseNumber<int>(target.substr(mark + 2));
  int left = ordinal.value_or(1);
  for (Control* control : Uncovered<Control>()) {
    // Only matches count down, as the decrement runs after a successful match. For "#renew @2",
    // the first match lowers the count to 1 and is passed over; the second brings it to 0 and is
    // taken.
    if (!Matches(*control, ordinal ? target.substr(0, mark) : target) || --left > 0) continue;
    // Disabled controls keep their place in the count, and reaching one ends the search instead of
    // moving on to the next match.
    if (!control->IsOperable()) return Fail("\"{}\" is disabled", target);
    return control;
  }
  return Fail("\"{}\" is hidden, covered or not there; the scene is \"{}\"", target, Slot<Scenes>().Current());
}

std::vector<Control*> UsableControls() {
  std::vector<Control*> controls = Uncovered<Control>();
  std::erase_if(controls, [](const Control* control) {
    // Stricter than FindControl, which also returns a control that sticks out of its clip.
    return !control->IsOperable() ||
           (!IsScrolled(*control) && !Holds(control->Placed().clip, control->Placed().bounds));
  });
  return controls;
}

std::vector<std::string> LayoutProblems() {
  std::vector<std::string> problems;
  const std::vector<Text*> texts = Captions();
  for (auto text = texts.begin(); text != texts.end(); ++text) {
    const Rect letters = (*text)->LetterBounds();
    const Rect& clip = (*text)->Placed().clip;
    // A text that is itself a control is left to the check of controls below, so it isn't reported
    // twice for leaving its clip.
    const bool clipped = !IsScrolled(**text) && !dynamic_cast<Control*>(*text) && !Holds(clip, letters);
    if ((*text)->IsCutShort() || clipped) problems.push_back(fmt::format("\"{}\" is clipped", (*text)->Shown()));
    // Compares with the earlier texts only, so each pair is looked at once.
    for (const Text* other : std::span(texts.begin(), text)) {
      // Uses the letters within their clips, not the boxes: boxes may overlap, and letters
      // scrolled out of view collide with nothing.
      const Rect shared =
          letters.Intersection(clip).Intersection(other->LetterBounds().Intersection(other->Placed().clip));
      if (shared.Grown(-0.5f).IsEmpty()) continue;
      problems.push_back(fmt::format("\"{}\" overlaps \"{}\"", (*text)->Shown(), other->Shown()));
    }
  }
  for (const Control* control : Uncovered<Control>()) {
    if (IsScrolled(*control) || Holds(control->Placed().clip, control->Placed().bounds)) continue;
    problems.push_back(fmt::format("{} is off the screen", control->GetObject().Path()));
  }
  std::ranges::move(CoveringProblems(), std::back_inserter(problems));
  if (const Control* focus = Slot<EventSystem>().Focus();
      focus && std::ranges::count(EventSystem::Reachable(), focus) == 0) {
    problems.push_back(fmt::format("the focus is on {}, which is not shown", focus->GetObject().Path()));
  }
  for (const Widget* widget : Uncovered<Widget>()) {
    if (!LacksRoomFirst(*widget)) continue;
    problems.push_back(
        fmt::format("{} has no room: {} by {}", widget->GetObject().Path(), widget->Size().x, widget->Size().y));
  }
  return problems;
}

Json DescribeScreen() {
  Json controls = Json::array();
  for (const Control* control : Uncovered<Control>()) controls.push_back(Describe(*control));
  const Control* focus = Slot<EventSystem>().Focus();
  return {{"scene", Slot<Scenes>().Current()},
          {"focus", focus ? Json(focus->GetObject().name) : Json()},
          {"texts", ShownTexts()},
          {"controls", controls},
          {"problems", ScreenProblems()}};
}

std::vector<std::string> ScreenProblems() {
  std::vector<std::string> problems = LayoutProblems();
  const Localisation& localisation = Slot<Localisation>();
  // The terms are gathered over time, so some may belong to a screen shown earlier.
  for (const std::string& term : localisation.Missing()) {
    problems.push_back(fmt::format("\"{}\" has no text in \"{}\"", term, localisation.Language()));
  }
  return problems;
}

}  // namespace pitwall
