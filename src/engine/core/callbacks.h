#pragma once

#include <utility>

namespace pitwall {

/// Calls a callback that its giver was free to leave empty.
template <class Callback, class... Args>
void CallIfSet(const Callback& callback, Args&&... args) {
  if (callback) callback(std::forward<Args>(args)...);
}

}  // namespace pitwall
