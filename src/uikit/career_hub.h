#pragma once

#include <string>

namespace pitwall {

class Object;

/// What the screens inside the hub may ask of it: `Find<CareerHub>()`. A view is an object that is shown or hidden as a
/// whole; when it is closed it gets the message "OnConfirm" or "OnCancel".
class CareerHub {
 public:
  /// The tabs of the shop.
  static constexpr int kCash = 0;
  static constexpr int kTokens = 1;

  virtual ~CareerHub() = default;

  /// Null is the main view. A view that is shown already is hidden and shown again.
  virtual void ActivateUI(Object* uiSection) = 0;
  virtual void CloseUI(bool confirmChanged, Object* returnView) = 0;
  /// The next change of view goes there, whatever it asks for.
  virtual void OverrideNextView(Object* nextView) = 0;

  virtual void ActivatePopUpUI(Object* uiSection) = 0;
  virtual void ClosePopUpUI() = 0;
  virtual bool IsPopupUIActive() const = 0;
  virtual void ActivateCurrencyPopup(int type) = 0;
  virtual void ActivateMessageUI(std::string title, std::string body, bool enableRaceButton) = 0;

  /// After every change of the career. It is cached and synced once the main view is idle.
  virtual void MarkForCache() = 0;
};

}  // namespace pitwall
