#pragma once

#include <functional>
#include <vector>

#include "engine/scene/ref.h"

namespace pitwall {

/// A list of listeners, called in the order in which they connected. A listener is dropped with its owner.
template <class... Args>
class Signal {
 public:
  using Callback = std::function<void(Args...)>;

  void Connect(const Referable& owner, Callback callback) { _listeners.push_back({&owner, std::move(callback)}); }

  template <class Owner, class Base>
  void Connect(Owner& owner, void (Base::*method)(Args...)) {
    Connect(owner, [&owner, method](Args... args) { (owner.*method)(args...); });
  }

  void Disconnect(const Referable& owner) {
    std::erase_if(_listeners, [&](const Listener& listener) { return listener.owner == &owner; });
  }

  bool HasListeners() const { return !_listeners.empty(); }

  /// Listeners may connect and disconnect meanwhile; that counts from the next call.
  void Emit(Args... args) {
    std::erase_if(_listeners, [](const Listener& listener) { return !listener.owner; });
    for (const Listener& listener : std::vector(_listeners)) {
      if (listener.owner) listener.callback(args...);
    }
  }

 private:
  struct Listener {
    Ref<const Referable> owner;
    Callback callback;
  };
  std::vector<Listener> _listeners;
};

}  // namespace pitwall
