#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/text.h"

namespace pitwall {

class RaceManager;

/// Its own text: what is left of qualifying on the scene's race.
class UIBindQualiyRemaining : public Component {
 public:
  static void Describe(TypeInfo& type);

  std::string prefix = "REMAINING ";

 private:
  void Start() override;
  void Update() override;

  Ref<Text> _t;
  Ref<RaceManager> _m;
};

/// Its own text, once: the welcome to the scene's circuit.
class UIBindTrackName : public Component {
 public:
  static void Describe(TypeInfo& type);

  std::string prefix = "Welcome to ";

 private:
  void Start() override;
};

}  // namespace pitwall
