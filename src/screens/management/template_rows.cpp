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

}  // namespace pitwall
