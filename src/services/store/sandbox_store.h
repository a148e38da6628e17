#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/result.h"

namespace pitwall {

/// The app store: `Slot<SandboxStore>()`. It sells the packs of its catalogue (content/store/catalogue.json), asks the
/// player to confirm each purchase in a dialog that says that no money is taken, and then grants it or fails. It
/// cannot be reached while the network is off, and once the network was lost it must be initialised again.
class SandboxStore {
 public:
  enum class State { Idle, Initializing, Ready, Unavailable };

  /// One product of the catalogue.
  struct Product {
    std::string id;
    std::string title;
    std::string description;
    /// As the store shows it: "$ 9.99".
    std::string price;
    double priceValue = 0;
    std::string currency;
    int cash = 0;
    int tokens = 0;
  };

  /// How long connecting takes, in real seconds.
  static constexpr double kConnectSeconds = 0.5;

  /// Connects, or connects again after a failure.
  void Initialize();
  State GetState() const;
  /// Empty until the store is ready.
  const std::vector<Product>& Products() const;
  const Product* FindProduct(std::string_view id) const;

  /// Asks the player. `done` gets nothing when the purchase is granted, and else why not; it is called once, on the
  /// main thread, and also when the dialog goes away unanswered.
  void Purchase(std::string_view productID, std::function<void(Result<>)> done);

  /// Reads a catalogue: a JSON array of products.
  static Result<std::vector<Product>> ParseCatalogue(std::string_view json);

 private:
  mutable State _state = State::Idle;
  double _readyAt = 0;
  std::vector<Product> _products;
};

}  // namespace pitwall
