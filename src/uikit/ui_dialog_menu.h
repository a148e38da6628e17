#pragma once

#include "engine/scene/component.h"
#include "engine/ui/button.h"

namespace pitwall {

/// The frame of a hub's view or popup. Its close button turns into confirm and cancel once something has changed.
class UIDialogMenu : public Component {
 public:
  static void Describe(TypeInfo& type);

  bool isPopUp = false;
  /// The main view when unset.
  Ref<Object> returnView;
  Ref<Button> buttonCloseConfirm;
  Ref<Button> buttonCancel;
  Ref<Text> txtCloseConfirm;

  void MarkAsDirty() { SetDirty(true); }
  /// For a screen whose changes have all been taken back.
  void MarkAsClean() { SetDirty(false); }
  bool IsDirty() const { return _dirty; }
  void ClickCloseConfirm() { Close(_dirty); }
  void ClickCancel() { Close(false); }

 private:
  void OnEnable() override { SetDirty(false); }
  void SetDirty(bool dirty);
  void Close(bool confirm) const;

  bool _dirty = false;
};

}  // namespace pitwall
