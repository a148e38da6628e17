/*
 * Keeps cash and tokens, sorts the store's products into packs, and delivers what is bought.
 * Purchase sends the goods along as a JSON payload, and the store hands them back in a
 * transaction, either in its reply or as an unfinished one in a later run. Deliver raises the
 * wallet, notes the transaction id and caches the career; OnCached then has the store finish the
 * transaction once the save is on disk. OnClear breaks that link when the wallet is replaced.
 */
#include "career/groups/currencies_data.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "career/groups/player_data.h"
#include "career/management_data.h"
#include "career/resources/performance_resource.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/slots.h"
#include "engine/core/strings.h"
#include "engine/storage/storage.h"
#include "framework/analytics/event_tracking.h"
#include "services/store/sandbox_store.h"

namespace pitwall {

CurrenciesData::CurrenciesData() : CloudDataGroup("Currencies") {
  SoftCurrency.SetUnitAmount(START_MONEY);
  HardCurrency.SetUnitAmount(START_TOKENS);
}

bool CurrenciesData::IAPsReady() { return Slot<SandboxStore>().GetState() == SandboxStore::State::Ready; }

bool CurrenciesData::IAPsInitializing() { return Slot<SandboxStore>().GetState() == SandboxStore::State::Initializing; }

void CurrenciesData::InitializeIAPs() { Slot<SandboxStore>().Initialize(); }

void CurrenciesData::ListPacks() {
  // The lists are filled once. As long as all three are empty, as with a catalogue that has no
  // products yet, each call tries again.
  if (!_offers.empty() || !_tokenPackages.empty() || !_cashPackages.empty()) return;
  for (const SandboxStore::Product& product : Slot<SandboxStore>().Products()) {
    const PurchaseInfo pack{product.cash,        product.tokens, product.id,         product.title,
                            product.description, product.price,  product.priceValue, product.currency};
    // The first match decides: an id such as "offer_cash_pack" contains both texts and lands among
    // the cash packages. A product that matches none is left out.
    if (Contains(product.id, "cash_pack")) {
      _cashPackages.push_back(pack);
    } else if (Contains(product.id, "token_pack")) {
      _tokenPackages.push_back(pack);
    } else if (Contains(product.id, "offer_")) {
      _offers.push_back(pack);
    }
  }
}

namespace {

std::string ToPayload(const CurrenciesData::Goods& goods) {
  Json upgrades = Json::array();
  for (const auto& [resourceID, value] : goods.upgrades) upgrades.push_back({{"id", resourceID}, {"value", value}});
  return ToText({{"cash", goods.cash}, {"tokens", goods.tokens}, {"upgrades", upgrades}});
}

CurrenciesData::Goods FromPayload(std::string_view payload) {
  CurrenciesData::Goods goods;
  if (payload.empty()) return goods;
  const Result<Json> parsed = ParseJson(payload);
  try {
    if (!parsed || !parsed->is_object()) throw std::invalid_argument("not an object");
    goods.cash = std::max(0, parsed->value("cash", 0));
    goods.tokens = std::max(0, parsed->value("tokens", 0));
    for (const Json& upgrade : parsed->value("upgrades", Json::array())) {
      goods.upgrades.emplace_back(upgrade.at("id").get<std::string>(), upgrade.at("value").get<float>());
    }
  } catch (const std::exception& error) {
    // What was read before the error is kept: with cash 500, tokens 5 and a second upgrade that
    // lacks its value, the goods still hold 500, 5 and the first upgrade.
    LogError("The goods of a purchase cannot be read: {}", error.what());
  }
  return goods;
}

}  // namespace

void CurrenciesData::Purchase(const PurchaseInfo& pack, const Goods& goods, std::function<void()> succeeded,
                              std::function<void(std::string)> failed) {
  Slot<SandboxStore>().Purchase(
      pack.iapID.Get(), ToPayload(goods),
      [succeeded = std::move(succeeded), failed = std::move(failed)](Result<SandboxStore::Transaction> granted) {
        if (!granted) {
          if (failed) failed(granted.error().message);
          return;
        }
        // The wallet is looked up when the reply comes, not captured, so the goods go to the one
        // in use by then.
        ManagementData::Currencies().Deliver(*granted);
        if (succeeded) succeeded();
      });
}

void CurrenciesData::DeliverUnfinishedPurchases() {
  for (const SandboxStore::Transaction& transaction : Slot<SandboxStore>().TakeUnfinishedTransactions()) {
    LogInfo("Delivering the purchase {} of an earlier run", transaction.id);
    Deliver(transaction);
  }
}

void CurrenciesData::Deliver(const SandboxStore::Transaction& transaction) {
  const SandboxStore::Product& product = transaction.product;
  const Goods goods = FromPayload(transaction.payload);
  SoftCurrency.IncreaseUnitAmount(static_cast<float>(product.cash));
  HardCurrency.IncreaseUnitAmount(static_cast<float>(product.tokens));
  EventTracking::NotifyPackPurchased(product.cash, product.tokens);
  if (goods.cash > 0) {
    EventTracking::NotifyRewardCash(goods.cash);
    SoftCurrency.IncreaseUnitAmount(static_cast<float>(goods.cash));
  }
  if (goods.tokens > 0) {
    EventTracking::NotifyRewardTokens(goods.tokens);
    HardCurrency.IncreaseUnitAmount(static_cast<float>(goods.tokens));
  }
  for (const auto& [resourceID, value] : goods.upgrades) {
    // The cast gives null both for an unknown id and for a resource of another kind; the rest of
    // the purchase is still delivered.
    auto* part = dynamic_cast<PerformanceResource*>(AbstractResource::FindResource(resourceID));
    if (!part) {
      LogError("A purchase raises \"{}\", which is no car value", resourceID);
      continue;
    }
    EventTracking::NotifyRewardCarUpgrade();
    part->IncreaseUnitAmount(value);
    part->markChange = value;
  }
  ManagementData::Player().OnTransaction(PurchaseInfo{.cash = product.cash,
                                                      .tokens = product.tokens,
                                                      .iapID = product.id,
                                                      .title = product.title,
                                                      .localPrice = product.price,
                                                      .priceInLocalCurrency = product.priceValue,
                                                      .isoCurrency = product.currency});
  // Kept open until the career that holds it is on disk: a kill before then has the next start deliver it again.
  _deliveredUnsaved.push_back(transaction.id);
  // The id has to be queued before this call, because OnCached takes the queue as it stands. If
  // nothing can be cached now, the id waits for the next cache.
  ManagementData::CacheAllAtOnce();
}

void CurrenciesData::OnCached() {
  if (_deliveredUnsaved.empty()) return;
  // The exchange empties the queue, so each id is handed to one save only. By the time that save
  // is on disk the wallet may have been replaced or the store gone; the transactions then stay
  // open.
  Slot<Storage>().WhenSaved(
      [contents = std::weak_ptr<const bool>(_contents), delivered = std::exchange(_deliveredUnsaved, {})] {
        SandboxStore* store = Slots::Find<SandboxStore>();
        if (!store || contents.expired()) return;
        for (const std::string& id : delivered) store->FinishTransaction(id);
      });
}

void CurrenciesData::OnClear() {
  _deliveredUnsaved.clear();
  // Dropping the old pointer expires the weak one held by a pending save.
  _contents = std::make_shared<bool>();
}

const PurchaseInfo* CurrenciesData::FindOffer(std::string_view shortID) {
  ListPacks();
  for (const PurchaseInfo& pack : _offers) {
    // The returned pointer stays good while this wallet lives, as lists that hold a pack are not
    // filled again.
    if (Contains(pack.iapID.Get(), shortID)) return &pack;
  }
  return nullptr;
}

void CurrenciesData::ListFields(StoredFields& field) {
  CloudDataGroup::ListFields(field);
  field("SoftCurrency", SoftCurrency);
  field("HardCurrency", HardCurrency);
}

}  // namespace pitwall
