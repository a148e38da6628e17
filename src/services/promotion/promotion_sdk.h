#pragma once

#include <string>

namespace pitwall {

/// Stands in for the cross-promotion SDK, which the game only ever starts or switches off. `Slot<PromotionSdk>()`.
class PromotionSdk {
 public:
  enum class State { Idle, Disabled, Running };

  /// Only the first call counts. The key would be a remote service's to check, so it is not kept.
  void Initialize(std::string appId, const std::string& /*apiKey*/) {
    if (_state == State::Running) return;
    _appId = std::move(appId);
    _state = State::Running;
  }
  void DisableService() { _state = State::Disabled; }

  State GetState() const { return _state; }

 private:
  State _state = State::Idle;
  std::string _appId;
};

}  // namespace pitwall
