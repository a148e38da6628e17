#pragma once

#include <functional>
#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/routine.h"

namespace pitwall {

// The management screens list their rows by reusing one row of the layout, the template, and copying it for the rest.
// The template's parent holds rows only.

/// Destroys every row but the template, at the end of the frame.
void ClearTemplateRows(const Object& row0);

/// Row `i`: the template for 0, else a new copy of it, last among the rows or, with `placeFirst`, first.
Object& TemplateRow(Object& row0, int i, bool placeFirst = false);

/// A list of candidates or offers, filled in place of the list before: from the end of this frame, one row for each
/// entry `i` below `count` that `shows`, made by `fill`, every `stepSeconds` of game time.
Routine FillRowsStepwise(Ref<Object> row0, int count, std::function<bool(int i)> shows,
                         std::function<void(Object& row, int i)> fill, float stepSeconds);

/// The rows in order, the template included.
template <class Row>
std::vector<Row*> TemplateRows(const Object& row0) {
  std::vector<Row*> rows;
  for (Object* child : row0.Parent()->Children()) {
    if (Row* row = child->Get<Row>()) rows.push_back(row);
  }
  return rows;
}

}  // namespace pitwall
