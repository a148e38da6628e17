#pragma once

#include <vector>

#include "engine/core/slots.h"
#include "engine/scene/component.h"

namespace pitwall {

class Button;
class Image;
class OfferManager;
class Text;
struct PurchaseInfo;

/// One pack of the currency shop, and its buy button.
class UIPurchaseCurrencyRow : public Component {
 public:
  static void Describe(TypeInfo& type);

  Ref<Text> txtTitle;
  Ref<Text> txtTokens;
  Ref<Text> txtCash;
  Ref<Image> imgTeaser;
  Ref<Text> txtPrice;
  Ref<Object> rootTokens;
  Ref<Object> rootCash;
  /// The pack's place in the list of the tab shown.
  int item = 0;

  void ClickBuy();
};

/// The hub's currency shop popup: tabs of cash packs, token packs and special offers from the store, and a rewarded
/// video for free cash or tokens, or in its place a way to the special offers.
class UIPurchaseCurrencyManager : public Component {
 public:
  enum Tab { kCashTab, kTokensTab, kOffersTab };

  /// The tab that the shop opens on; kept for the run of the app.
  struct Shared {
    int showTab = kCashTab;
  };
  static Shared& State() { return Slot<Shared>(); }

  static void Describe(TypeInfo& type);

  Ref<Object> rootLoadingOffers;
  Ref<Object> rootFailed;
  Ref<Object> buttonFreeTokens;
  Ref<Object> buttonFreeCash;
  Ref<Object> buttonSpecialOffers;
  Ref<UIPurchaseCurrencyRow> row0;
  std::vector<Ref<Button>> tabs;

  void SelectTab(int type);
  void ClickVideoForTokens();
  void ClickVideoForCash();
  void ClickRetry();
  void BuyItem(int item);

  /// The packs of a tab.
  static const std::vector<PurchaseInfo>& PacksOf(int tab);

 private:
  void OnEnable() override;
  void Update() override;
  void UpdateStorePanels();
  /// Says whether a video is available.
  bool ShowVideoButtons();
  void PopulateList();
  void ClearList();
  void Close();

  OfferManager* _offerManager = nullptr;
  bool trackedShowVidButton = false;
  bool _showOffers = false;
  /// Whether the store was ready when the list was last made.
  bool _listedReady = false;
};

}  // namespace pitwall
