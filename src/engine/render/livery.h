#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace pitwall {

/// Fills the paint slots of every mesh on and below its object with one of several colour schemes.
class Livery : public Component {
 public:
  static void Describe(TypeInfo& type);

  /// One colour for each scheme; the theme has the teams', by car style.
  std::vector<Color> primaries;
  std::vector<Color> secondaries;

  /// A scheme that does not exist is white. Liveries further down follow.
  void SetScheme(int scheme);
  void SetAccent(Color accent);

 private:
  void OnCreate() override { SetScheme(_scheme); }

  int _scheme = 0;
};

}  // namespace pitwall
