#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "backend/config.h"
#include "backend/http.h"

namespace pitwall::backend {

/// The whole backend behind one function. The game calls it directly; `pitwall-server` puts it behind a socket.
/// Any number of threads may use it at once.
class Service {
 public:
  /// Says why something could not be done.
  using Problem = std::string;

  static std::variant<std::unique_ptr<Service>, Problem> Open(Config config);
  ~Service();

  Response Handle(const Request& request);
  /// The reply for a request that the transport has turned away.
  static Response Refuse(int reasonCode, const std::string& message);

  // For operators. `player` is a profile id or an e-mail address.
  [[nodiscard]] std::optional<Problem> SetAttribute(const std::string& player, const std::string& name,
                                                    const std::string& value);
  [[nodiscard]] std::optional<Problem> WriteGlobal(const std::string& id, const std::string& data);

 private:
  class Core;

  explicit Service(std::unique_ptr<Core> core);

  std::unique_ptr<Core> _core;
};

}  // namespace pitwall::backend
