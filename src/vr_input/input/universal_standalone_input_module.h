#pragma once

#include <limits>
#include <optional>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/signal.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input_module.h"

namespace pitwall::Zephron {

class GazeCrosshair;
class GazeInteraction;

/// The interface's input module, which the input service gives every scene. Outside VR it is the standard one, read
/// through the input service's actions. In VR with gaze input it points where the reticle is, and selects what is
/// looked at after a dwell, or with a tap or "Submit".
class UniversalStandaloneInputModule : public Component, public StandardInputModule {
 public:
  enum class GazeMode { Click, Gaze, GazeIfNoController };

  static constexpr float TAP_DRAGMARGIN = 30;

  static void Describe(TypeInfo& type);

  bool activeOnceForInit = false;
  Signal<Object&> OnGazeEnter;
  Signal<Object&> OnGazeSelect;
  Signal<Object&> OnGazeExit;
  Signal<Object&, float> OnGazeUpdate;
  GazeMode mode = GazeMode::Click;
  std::string ClickInputName = "Submit";
  float GazeTimeInSeconds = 2;
  float gazePercentage = 0;
  /// The last gaze hit.
  Hit CurrentRaycast;
  Vec2 mouseDownPos{0};
  bool tapDetected = false;
  Ref<Control> currentLookAtHandler;
  double currentLookAtHandlerClickTime = 0;

  bool ShouldActivateModule() override;
  void Process(EventSystem& events) override;

  /// Whether what is seen in the headset is pointed at by the reticle, not by the pointer.
  bool PointsByGaze() const;
  /// Whether looking at a control long enough selects it; otherwise a tap or "Submit" selects what is looked at.
  bool SelectsByDwell() const;
  /// Where the reticle points, in the pixels of the view that the interface is drawn in; none without a reticle.
  std::optional<Vec2> GazedPoint() const;

 protected:
  Navigation ReadNavigation() override;

 private:
  /// Passes a touch of what lies on the window to it, and says whether there was one.
  bool TouchWindow(EventSystem& events);
  void HandleLook(EventSystem& events);
  void HandleSelection(EventSystem& events);
  void DoOverUI(const Hit& hit);
  void DoGazeEnter(Control& target);
  void DoGazeExit(Control& target);
  void DoGazeUpdate(Control& target, float percentage);
  void DoGazeSelect(Control& target);
  bool GiBlocks() const;
  /// The selection rule now: GazeIfNoController counts as Gaze until a controller is used.
  GazeMode EffectiveMode() const;

  Ref<GazeCrosshair> _pointer;
  Ref<GazeInteraction> _gi;
  bool _touchingWindow = false;
};

}  // namespace pitwall::Zephron
