#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace pitwall {
class Widget;
}

namespace pitwall::Zephron {

class DUVOController;

/// The headset menu that a swipe to the right brings in from the left edge, and a swipe to the left takes away.
class DUVOGUI : public Component {
 public:
  static constexpr float kSwipe = 150;
  static constexpr float kSlideSeconds = 0.3f;

  static void Describe(TypeInfo& type);

  /// The rig that the menu configures: the last one set up.
  static inline DUVOController* controller = nullptr;

  /// The menu's panel, a quarter of the screen wide.
  Ref<Widget> box;
  float beginX = 0;
  float endX = 0;
  float maxOffset = 0;
  bool GUIVisible = false;
  bool showing = false;
  bool hiding = false;
  /// How far the panel stands out of the screen, in pixels; 0 when it is all in.
  int rightOverflow = 0;

  void SwipeRight();
  void SwipeLeft();
  /// For the menu's buttons: 0 to 3.
  void ChooseDevice(int device);

 private:
  void Start() override;
  void Update() override;
  void Apply();

  /// The pointer went down where a swipe may begin.
  bool _swiping = false;
};

}  // namespace pitwall::Zephron
