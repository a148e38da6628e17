#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace pitwall {

/// Replies that must not arrive inside the call that asked for them. `Slot<Mailbox>()` is emptied early in each frame.
class Mailbox {
 public:
  void Post(std::function<void()> reply) { _replies.push_back(std::move(reply)); }

  /// What these replies post waits for the next delivery.
  void Deliver() {
    for (const auto& reply : std::exchange(_replies, {})) reply();
  }

 private:
  std::vector<std::function<void()>> _replies;
};

}  // namespace pitwall
