#include "services/platform/advertising_id.h"

#include <fmt/format.h>

#include "engine/core/mailbox.h"
#include "engine/core/random.h"
#include "engine/core/slots.h"
#include "engine/device/device.h"

namespace pitwall {

void RequestAdvertisingId(std::function<void(const AdvertisingId&)> answered) {
  // Derived from a hash, so that it does not give the device's own id away.
  Random digits(std::hash<std::string>()(Slot<Device>().uniqueId));
  std::string id;
  for (const char symbol : std::string_view("xxxxxxxx-xxxx-4xxx-8xxx-xxxxxxxxxxxx")) {
    id += symbol == 'x' ? fmt::format("{:x}", digits.Range(0, 16)) : std::string(1, symbol);
  }
  Slot<Mailbox>().Post([answered = std::move(answered), id] { answered({.id = id}); });
}

}  // namespace pitwall
