#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/result.h"
#include "engine/scene/argument.h"
#include "engine/scene/signal.h"

namespace pitwall {

class Counterparts;

/// A field whose listeners a scene can configure: onClick="#drivers.FireOpen(#driver); #hint.SetActive(false)".
/// Code can connect to it too; those listeners come last, and copies do not take them over.
class Event : private Signal<> {
 public:
  static Result<Event> Parse(std::string_view text, Object& origin);

  using Signal::Connect;
  using Signal::Disconnect;
  bool HasListeners() const { return !_calls.empty() || Signal::HasListeners(); }

  /// Reaches inactive objects as well.
  void Invoke();

  Event CopyFor(const Counterparts& counterparts) const;

 private:
  struct Call {
    Ref<Object> target;
    std::string action;
    Argument argument;
  };

  static Result<Call> ParseCall(std::string_view text, Object& origin);

  std::vector<Call> _calls;
};

}  // namespace pitwall
