/*
 * Builds lists by reusing a template row and copying it. FillRowsStepwise clears the old copies,
 * then asks TemplateRow for one row per shown entry.
 */
#include "screens/management/template_rows.h"

namespace pitwall {

void ClearTemplateRows(const Object& row0) {
  for (Object* child : row0.Parent()->Children()) {
    if (child != &row0) child->Destroy();
  }
}

Object& TemplateRow(Object& row0, int i, bool placeFirst) {
  if (i == 0) return row0;
  Object& copy = row0.Copy(row0.Parent());
  copy.SetLocalScale(Vec3(1));
  if (placeFirst) copy.SetSiblingIndex(0);
  return copy;
}

Routine FillRowsStepwise(Ref<Object> row0, int count, std::function<bool(int i)> shows,
                         std::function<void(Object& row, int i)> fill, float stepSeconds) {
  co_await EndOfFrame();
  if (!row0) co_return;
  ClearTemplateRows(*row0);
  // The template can vanish during a wait, so it is tested again before each entry. Skipped
  // entries don't advance `shown`, so the first one shown takes the template.
  for (int i = 0, shown = 0; i < count && row0; ++i) {
    if (!shows(i)) continue;
    fill(TemplateRow(*row0, shown++), i);
    if (stepSeconds > 0) co_await Seconds(stepSeconds);
  }
}

}  // namespace pitwall
