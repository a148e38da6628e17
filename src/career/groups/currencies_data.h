#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "career/cloud/cloud_data_group.h"
#include "career/groups/purchase_info.h"
#include "career/resources/abstract_resource.h"
#include "services/store/sandbox_store.h"

namespace pitwall {

/// The wallet, and the packs that the shop sells to fill it. The packs are not stored.
class CurrenciesData final : public CloudDataGroup {
 public:
  static constexpr int START_MONEY = 250000;
  static constexpr int START_TOKENS = 100;
  static constexpr int BAD_FINANCES = -100000;

  CurrenciesData();

  /// So deep in debt that good people stay away.
  bool AreFinancesBad() const { return SoftCurrency.GetUnitAmount() <= BAD_FINANCES; }

  // The store. The packs are listed once it is ready, in the order of its catalogue.

  /// The connection to the store is established.
  static bool IAPsReady();
  /// The connection is being set up.
  static bool IAPsInitializing();
  /// Connects to the store, or tries again after a failure.
  static void InitializeIAPs();

  /// The first special offer whose product id contains `shortID`, or null.
  const PurchaseInfo* FindOffer(std::string_view shortID);
  const std::vector<PurchaseInfo>& GetSpecialOffers() { return ListPacks(), _offers; }
  const std::vector<PurchaseInfo>& GetTokenPackages() { return ListPacks(), _tokenPackages; }
  const std::vector<PurchaseInfo>& GetCashPackages() { return ListPacks(), _cashPackages; }

  /// What a purchase brings beyond its pack's own cash and tokens: the goods of a special offer.
  struct Goods {
    int cash = 0;
    int tokens = 0;
    /// Rises of the car's values, by resource id.
    std::vector<std::pair<std::string, float>> upgrades;
  };

  /// Hands the pack to the store. When the store grants it, the wallet delivers it (`Deliver`) and then `succeeded`
  /// is called; otherwise `failed`, with the reason. Whoever asked, and whether or not they are still there to hear.
  void Purchase(const PurchaseInfo& pack, const Goods& goods, std::function<void()> succeeded,
                std::function<void(std::string)> failed);
  /// Delivers what the store has granted and an earlier run left undelivered. Once a run, when the career is loaded.
  void DeliverUnfinishedPurchases();

  void ListFields(StoredFields& field) override;

  /// Cash.
  CurrencyResource SoftCurrency{"SoftCurrency"};
  /// Tokens.
  CurrencyResource HardCurrency{"HardCurrency"};

 protected:
  /// The wallet is being replaced: what it delivered and did not save is no longer in it, and stays open.
  void OnClear() override;
  /// The entry holds the purchases that the wallet delivered: the store closes them once the entry is on disk.
  void OnCached() override;

 private:
  void ListPacks();
  /// Adds what the transaction bought, records the payment, saves the career at once and only then lets the store
  /// close the transaction: a kill at any moment leaves it either saved or still open. A save that the disk refuses
  /// leaves it open until a later save succeeds.
  void Deliver(const SandboxStore::Transaction& transaction);

  std::vector<PurchaseInfo> _offers;
  std::vector<PurchaseInfo> _tokenPackages;
  std::vector<PurchaseInfo> _cashPackages;
  /// The ids of the transactions delivered into the wallet and not yet in its entry.
  std::vector<std::string> _deliveredUnsaved;
  /// Replaced with the wallet: a save that comes after may close only what this wallet holds.
  std::shared_ptr<const bool> _contents = std::make_shared<bool>();
};

}  // namespace pitwall
