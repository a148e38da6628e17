#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/result.h"
#include "engine/core/time.h"
#include "engine/scene/ref.h"

namespace pitwall {

class StoreConfirmDialog;

/// The app store: `Slot<SandboxStore>()`. It sells the packs of its catalogue (content/store/catalogue.json), asks the
/// player to confirm each purchase in a dialog that says that no money is taken, and then grants it or fails. It
/// cannot be reached while the network is off, and once the network was lost it must be initialised again.
///
/// As a real store does, it keeps each granted purchase open (in the data folder's `store-transactions.json`) until
/// the game says that what it bought is granted and saved, and hands those still open back at the next start.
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

  /// A purchase that the player confirmed: open until `FinishTransaction`.
  struct Transaction {
    std::string id;
    /// As it was sold.
    Product product;
    /// What the buyer asked the store to keep with the purchase.
    std::string payload;
  };

  /// How long connecting takes, in real seconds.
  static constexpr double kConnectSeconds = 0.5;

  /// Connects, or connects again after a failure.
  void Initialize();
  State GetState() const;
  /// Empty until the store is ready.
  const std::vector<Product>& Products() const;
  const Product* FindProduct(std::string_view id) const;

  /// Asks the player, in the scene that is open. `done` gets the open transaction when the purchase is granted, and
  /// else why not; it is called once, on the main thread, and also when the dialog goes away unanswered (with its
  /// scene). The transaction is on disk before `done` hears of it.
  void Purchase(std::string_view productID, std::string payload, std::function<void(Result<Transaction>)> done);
  /// Whether the store's question is on screen. It takes Back, which declines, also in the frame in which it closes.
  bool IsAsking() const;

  /// The game has granted and saved what the transaction bought: it is closed for good.
  void FinishTransaction(std::string_view id);
  /// The transactions that an earlier run left open, oldest first; once a run, so that none is granted twice.
  std::vector<Transaction> TakeUnfinishedTransactions();

  /// Reads a catalogue: a JSON array of products.
  static Result<std::vector<Product>> ParseCatalogue(std::string_view json);

 private:
  /// The ledger of open transactions, read from the data folder on first use.
  std::vector<Transaction>& Ledger();
  void WriteLedger();

  mutable State _state = State::Idle;
  double _readyAt = 0;
  std::vector<Product> _products;
  std::optional<std::vector<Transaction>> _ledger;
  /// Those of the ledger as it was found, until they are taken.
  std::vector<std::string> _unfinished;
  bool _unfinishedTaken = false;
  Ref<StoreConfirmDialog> _question;
  std::int64_t _closedAtFrame = -1;
};

}  // namespace pitwall
