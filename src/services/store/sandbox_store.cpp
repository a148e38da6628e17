/*
 * Simulates a store: connecting takes a fixed delay, the catalogue is a resource file and a
 * purchase is a dialog in the current scene. Initialize only starts the wait; GetState, which the
 * product and purchase calls go through, loads the catalogue once the wait is over. A confirmed
 * purchase enters the ledger file before its callback runs and stays there until FinishTransaction
 * removes it. Entries found when the ledger is first loaded are offered once, by
 * TakeUnfinishedTransactions.
 */
#include "services/store/sandbox_store.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <random>

#include "engine/assets/localisation.h"
#include "engine/assets/resources.h"
#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/device/device.h"
#include "engine/net/web.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "services/store/store_confirm_dialog.h"

namespace pitwall {
namespace {

constexpr std::string_view kCatalogue = "store/catalogue.json";
constexpr std::string_view kDialog = "store/confirm";

std::filesystem::path LedgerPath() { return Slot<Device>().dataFolder / "store-transactions.json"; }

std::string NewTransactionID() {
  std::random_device entropy;
  // Two 32-bit values, each padded to eight hex digits, so the part after the dot has at least 16
  // digits.
  return fmt::format("sandbox.{:08x}{:08x}", entropy(), entropy());
}

}  // namespace

void SandboxStore::Initialize() {
  // Calling this again while connecting or ready changes nothing. From any other state it starts
  // the wait afresh.
  if (_state == State::Initializing || _state == State::Ready) return;
  _state = State::Initializing;
  _readyAt = Time::RealNow() + kConnectSeconds;
}

SandboxStore::State SandboxStore::GetState() const {
  // A lost connection stays lost until the store is initialised again.
  if (_state == State::Ready && !Slot<Web>().IsOnline()) _state = State::Unavailable;
  if (_state != State::Initializing || Time::RealNow() < _readyAt) return _state;
  // Assumes failure first, so each early return below leaves the store unavailable and the next
  // query does not try again. Only Initialize does.
  _state = State::Unavailable;
  if (!Slot<Web>().IsOnline()) return _state;
  const Result<std::string> text = Slot<Resources>().Read(kCatalogue);
  Result<std::vector<Product>> products = text ? ParseCatalogue(*text) : Result<std::vector<Product>>(text.error());
  if (!products) {
    LogError("The store's catalogue cannot be read: {}", products.error().message);
    return _state;
  }
  // Like a real store, it names its products in the player's language.
  for (Product& product : *products) {
    product.title = Translate(product.title);
    product.description = Translate(product.description);
  }
  // The catalogue is loaded inside a const query, so the store object itself must not be const.
  // Pointers from an earlier FindProduct end here.
  const_cast<SandboxStore*>(this)->_products = *std::move(products);
  return _state = State::Ready;
}

const std::vector<SandboxStore::Product>& SandboxStore::Products() const {
  static const std::vector<Product> none;
  // Asking for the state may itself load the catalogue, so it has to come before _products is
  // read. The static empty list keeps the returned reference valid in the other states.
  return GetState() == State::Ready ? _products : none;
}

// The pointer refers into the catalogue and lasts until that is loaded again. It is null for an
// unknown id and while the store is not ready.
const SandboxStore::Product* SandboxStore::FindProduct(std::string_view id) const {
  for (const Product& product : Products()) {
    if (product.id == id) return &product;
  }
  return nullptr;
}

// Refusals call done before this returns; otherwise it is called when the dialog is answered.
void SandboxStore::Purchase(std::string_view productID, std::string payload,
                            std::function<void(Result<Transaction>)> done) {
  if (GetState() != State::Ready) return done(Fail("The store cannot be reached"));
  const Product* product = FindProduct(productID);
  if (!product) return done(Fail("The store has no product \"{}\"", productID));
  if (IsAsking()) return done(Fail("The store is already asking"));
  // The question belongs to the scene that asks, and goes with it.
  Canvas* canvas = nullptr;
  for (Canvas* candidate : FindAll<Canvas>()) {
    if (!candidate->GetObject().IsKeptAcrossScenes()) {
      canvas = candidate;
      break;
    }
  }
  Result<Object*> dialog = canvas ? Instantiate(kDialog, &canvas->GetObject()) : Fail("There is no screen to ask on");
  if (!dialog) return done(Fail("The purchase cannot be confirmed: {}", dialog.error().message));
  auto* confirm = (*dialog)->GetInChildren<StoreConfirmDialog>(true);
  if (!confirm) return done(Fail("The purchase cannot be confirmed"));
  // The dialog's text fields are optional; a missing one is simply not filled in.
  if (confirm->txtTitle) confirm->txtTitle->SetText(product->title);
  if (confirm->txtDescription) confirm->txtDescription->SetText(product->description);
  if (confirm->txtPrice) confirm->txtPrice->SetText(product->price);
  _question = confirm;
  // The product is copied because the catalogue may be reloaded while the question is open. Since
  // done is moved away here, every refusal has to come earlier. The store must outlive the dialog,
  // which holds a pointer to it.
  confirm->onAnswer = [this, sold = *product, payload = std::move(payload), done = std::move(done)](Result<> answer) {
    // Noted before done runs, so a purchase started from within that callback is refused as still
    // asking.
    _closedAtFrame = Time::Frame();
    if (!answer) return done(answer.error());
    Transaction transaction{.id = NewTransactionID(), .product = sold, .payload = payload};
    // Recorded before done is called, so that the callback can already finish the transaction, and
    // a run that ends in between leaves it in the file for the next.
    Ledger().push_back(transaction);
    WriteLedger();
    done(std::move(transaction));
  };
}

// The store still counts as asking for the rest of the frame in which the answer came.
bool SandboxStore::IsAsking() const { return _question || _closedAtFrame == Time::Frame(); }

void SandboxStore::FinishTransaction(std::string_view id) {
  std::vector<Transaction>& ledger = Ledger();
  // An unknown or already finished id removes nothing, and the file is then not rewritten.
  if (std::erase_if(ledger, [id](const Transaction& open) { return open.id == id; }) > 0) WriteLedger();
}

std::vector<SandboxStore::Transaction> SandboxStore::TakeUnfinishedTransactions() {
  std::vector<Transaction> unfinished;
  // Only the first call can return anything; later ones get an empty list.
  if (std::exchange(_unfinishedTaken, true)) return unfinished;
  for (const Transaction& open : Ledger()) {
    // Going through the ledger leaves out transactions finished since it was loaded. Purchases of
    // this run are left out as well, as their ids are not in _unfinished.
    if (std::ranges::find(_unfinished, open.id) != _unfinished.end()) unfinished.push_back(open);
  }
  return unfinished;
}

std::vector<SandboxStore::Transaction>& SandboxStore::Ledger() {
  if (_ledger) return *_ledger;
  // Filled before the file is read, so that after a failure the ledger is empty and later calls do
  // not read the file again.
  _ledger.emplace();
  const Result<std::string> text = ReadFile(LedgerPath());
  if (!text) return *_ledger;  // none yet
  const Result<Json> parsed = ParseJson(*text);
  if (!parsed || !parsed->is_array()) {
    LogError("The store's open transactions cannot be read");
    return *_ledger;
  }
  for (const Json& entry : *parsed) {
    // Each entry has its own try, so a malformed one is logged and skipped while the others are
    // kept.
    try {
      const Json& product = entry.at("product");
      // Negative amounts are raised to zero: a stored cash of -5 loads as 0. The description is
      // not stored, so it stays empty.
      _ledger->push_back({.id = entry.at("id"),
                          .product = {.id = product.at("id"),
                                      .title = product.value("title", ""),
                                      .price = product.value("price", ""),
                                      .priceValue = product.value("priceValue", 0.0),
                                      .currency = product.value("currency", "USD"),
                                      .cash = std::max(0, product.value("cash", 0)),
                                      .tokens = std::max(0, product.value("tokens", 0))},
                          .payload = entry.value("payload", "")});
      _unfinished.push_back(_ledger->back().id);
    } catch (const Json::exception& error) {
      LogError("An open transaction of the store cannot be read: {}", error.what());
    }
  }
  return *_ledger;
}

void SandboxStore::WriteLedger() {
  Json entries = Json::array();
  // Ledger() must have run before, since _ledger is dereferenced unchecked. The whole file is
  // rewritten, with an empty list when nothing is open.
  for (const Transaction& open : *_ledger) {
    const Product& product = open.product;
    entries.push_back({{"id", open.id},
                       {"product",
                        {{"id", product.id},
                         {"title", product.title},
                         {"price", product.price},
                         {"priceValue", product.priceValue},
                         {"currency", product.currency},
                         {"cash", product.cash},
                         {"tokens", product.tokens}}},
                       {"payload", open.payload}});
  }
  // A failed write is only logged; the transactions stay in memory for this run.
  if (const Result<> written = WriteFile(LedgerPath(), ToText(entries)); !written) {
    LogError("The store cannot keep its open transactions: {}", written.error().message);
  }
}

// Unlike the ledger, the catalogue is all or nothing: one bad product fails the whole list.
Result<std::vector<SandboxStore::Product>> SandboxStore::ParseCatalogue(std::string_view json) {
  Result<Json> parsed = ParseJson(json);
  PITWALL_TRY(parsed);
  if (!parsed->is_array()) return Fail("The catalogue is not a list");
  std::vector<Product> products;
  for (const Json& entry : *parsed) {
    if (!entry.is_object()) return Fail("A product is not an object");
    Product product;
    try {
      // A missing id, title or price throws. The other members have defaults, but throw too when
      // present with the wrong type.
      product = {.id = entry.at("id"),
                 .title = entry.at("title"),
                 .description = entry.value("description", ""),
                 .price = entry.at("price"),
                 .priceValue = entry.value("priceValue", 0.0),
                 .currency = entry.value("currency", "USD"),
                 .cash = entry.value("cash", 0),
                 .tokens = entry.value("tokens", 0)};
    } catch (const Json::exception& error) {
      return Fail("A product cannot be read: {}", error.what());
    }
    // Zero amounts are allowed, negative ones are not. Ids are not compared, and FindProduct
    // returns the first match.
    if (product.id.empty() || product.cash < 0 || product.tokens < 0) {
      return Fail("The product \"{}\" is not valid", product.id);
    }
    products.push_back(std::move(product));
  }
  return products;
}

}  // namespace pitwall
