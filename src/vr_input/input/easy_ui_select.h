#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace pitwall::Zephron {

/// Gives controller, keyboard and television users a control to start from, selects it again whenever the focus is
/// lost, and colours every control's highlight by the kind of input in use.
class EasyUiSelect : public Component {
 public:
  enum class EasyUiSelectMode { Immediate, WairForControllerInput, WairForControllerInputOnce };

  static void Describe(TypeInfo& type);

  /// Seen by any of them, for the whole run.
  static inline bool detectedMouseInput = false;

  Ref<Object> firstSelected;
  EasyUiSelectMode mode = EasyUiSelectMode::Immediate;
  bool forceImmediateOnTV = false;
  bool recover = true;
  std::string horizontal = "Horizontal";
  std::string vertical = "Vertical";
  std::string submit = "Submit";
  bool conditionalHighlight = false;
  Color noController = kWhite;
  Color controllerUsed{0, 1, 0, 1};
  Color vrGazing{0, 1, 0, 1};
  bool seeMouseAsController = true;
  bool assumeControllerOnTV = true;
  bool waitingForInput = false;
  bool initOnEnable = false;
  bool wasControllerUsed = false;

  void SetFirstSelect(bool forceSelection);
  void ClearSelection();

 private:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  Routine InitWhenReady();
  void Initialise();
  void ApplyHighlight();

  bool _readyForUse = false;
  bool _startedOnce = false;
};

}  // namespace pitwall::Zephron
