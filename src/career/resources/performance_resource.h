#pragma once

#include <string>

#include "career/resources/expense_resource.h"
#include "engine/core/color.h"
#include "uikit/ui_util.h"

namespace pitwall {

/// A rating from 0 to 100: an attribute of the car or a person's skill.
class PerformanceResource final : public ExpenseResource {
 public:
  explicit PerformanceResource(const std::string& resourceID, std::string label = "", Color color = UIUtil::grey);

  void ConfigStyle(std::string label, Color color);
  Color GetColor() const { return _color; }
  /// The term of the label, which all drivers share, as do a post and its candidates.
  std::string GetTranslationID() const;
  std::string GetLabel() const;

 private:
  std::string _label;
  Color _color;
};

}  // namespace pitwall
