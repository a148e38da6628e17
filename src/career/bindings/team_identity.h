#pragma once

#include "engine/render/livery.h"
#include "engine/scene/component.h"
#include "engine/ui/text.h"

namespace pitwall {

/// Shows whose team this is: its name, its level, and its colours on the car.
class TeamIdentity : public Component {
 public:
  static void Describe(TypeInfo& type);

  Ref<Text> txtName;
  Ref<Text> txtLevel;
  Ref<Livery> livery;

 private:
  void Start() override { Update(); }
  void Update() override;

  int _scheme = -1;
};

}  // namespace pitwall
