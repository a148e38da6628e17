/*
 * Runs the shop for currency packs: it lists the packs of the chosen tab, starts purchases and
 * offers rewarded videos. The chosen tab is kept in State(), and PopulateList, ShowVideoButtons
 * and BuyItem all read it there, so SelectTab stores it before calling the others. Update polls
 * the store and rebuilds the list whenever its readiness differs from that of the last listing. A
 * row knows just its index in the tab's packs; its button passes that index up to BuyItem.
 */
#include "offers/ui_purchase_currency_manager.h"

#include "career/career.h"
#include "engine/assets/localisation.h"
#include "engine/assets/resources.h"
#include "engine/core/strings.h"
#include "engine/scene/describe.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/analytics/event_tracking.h"
#include "framework/settings/zp_settings.h"
#include "offers/offer_manager.h"
#include "uikit/amounts.h"
#include "uikit/career_hub.h"

namespace pitwall {
namespace {

/// The pack's picture: its product id without "vm_".
void SetSprite(Image& image, std::string_view productID) {
  std::string name(productID);
  // Removes every occurrence, not just a leading one: "vm_small" loads art/packs/small.svg.
  for (std::size_t at; (at = name.find("vm_")) != std::string::npos;) name.erase(at, 3);
  const auto texture = Slot<Resources>().Load<Texture>(fmt::format("art/packs/{}.svg", name));
  // A picture that cannot be loaded clears the texture, so a copied row does not keep the picture
  // of the row it was copied from.
  image.texture = texture ? *texture : nullptr;
}

}  // namespace

void UIPurchaseCurrencyRow::Describe(TypeInfo& type) {
  type.Field("txtTitle", &UIPurchaseCurrencyRow::txtTitle);
  type.Field("txtTokens", &UIPurchaseCurrencyRow::txtTokens);
  type.Field("txtCash", &UIPurchaseCurrencyRow::txtCash);
  type.Field("imgTeaser", &UIPurchaseCurrencyRow::imgTeaser);
  type.Field("txtPrice", &UIPurchaseCurrencyRow::txtPrice);
  type.Field("rootTokens", &UIPurchaseCurrencyRow::rootTokens);
  type.Field("rootCash", &UIPurchaseCurrencyRow::rootCash);
  type.Field("item", &UIPurchaseCurrencyRow::item);
  type.Action("ClickBuy", &UIPurchaseCurrencyRow::ClickBuy);
}

void UIPurchaseCurrencyRow::ClickBuy() {
  if (auto* shop = GetObject().GetInParents<UIPurchaseCurrencyManager>()) shop->BuyItem(item);
}

void UIPurchaseCurrencyManager::Describe(TypeInfo& type) {
  type.Field("rootLoadingOffers", &UIPurchaseCurrencyManager::rootLoadingOffers);
  type.Field("rootFailed", &UIPurchaseCurrencyManager::rootFailed);
  type.Field("buttonFreeTokens", &UIPurchaseCurrencyManager::buttonFreeTokens);
  type.Field("buttonFreeCash", &UIPurchaseCurrencyManager::buttonFreeCash);
  type.Field("buttonSpecialOffers", &UIPurchaseCurrencyManager::buttonSpecialOffers);
  type.Field("row0", &UIPurchaseCurrencyManager::row0);
  type.Field("tabs", &UIPurchaseCurrencyManager::tabs);
  type.Action("SelectTab", &UIPurchaseCurrencyManager::SelectTab);
  type.Action("ClickVideoForTokens", &UIPurchaseCurrencyManager::ClickVideoForTokens);
  type.Action("ClickVideoForCash", &UIPurchaseCurrencyManager::ClickVideoForCash);
  type.Action("ClickRetry", &UIPurchaseCurrencyManager::ClickRetry);
}

void UIPurchaseCurrencyManager::OnEnable() {
  _offerManager = Find<OfferManager>();
  trackedShowVidButton = false;
  // The setting is searched for the word, so it may name other places too. When it is not set, the
  // default is empty and the special offers button stays hidden.
  _showOffers = Contains(zpSettings::GetVariable("specialOffersButton", ""), "currency");
  // Comes before the panels are updated, so that they already reflect the attempt started here.
  CurrenciesData::InitializeIAPs();
  UpdateStorePanels();
  SelectTab(State().showTab);
}

void UIPurchaseCurrencyManager::Update() {
  UpdateStorePanels();
  // A video may have been watched up to the cap meanwhile.
  ShowVideoButtons();
  // The packs arrive with the store.
  if (CurrenciesData::IAPsReady() != _listedReady) PopulateList();
}

// One panel at most is shown: loading while the store starts up, failed when it has stopped
// without getting ready, and neither once it is ready.
void UIPurchaseCurrencyManager::UpdateStorePanels() {
  const bool initializing = CurrenciesData::IAPsInitializing();
  rootLoadingOffers->SetActive(initializing);
  rootFailed->SetActive(!initializing && !CurrenciesData::IAPsReady());
}

// Returns the wallet's own list, not a copy. Any value other than the token and offer tabs means
// cash, the same fallback as in SelectTab.
const std::vector<PurchaseInfo>& UIPurchaseCurrencyManager::PacksOf(int tab) {
  CurrenciesData& currencies = ManagementData::Currencies();
  if (tab == kTokensTab) return currencies.GetTokenPackages();
  if (tab == kOffersTab) return currencies.GetSpecialOffers();
  return currencies.GetCashPackages();
}

void UIPurchaseCurrencyManager::SelectTab(int type) {
  const int tab = type == kTokensTab || type == kOffersTab ? type : kCashTab;
  State().showTab = tab;
  for (int i = 0; i < std::ssize(tabs); ++i) {
    // The position in `tabs` is compared with the tab's constant, so the buttons must be listed in
    // the order of those constants.
    if (tabs[i]) tabs[i]->ApplyStyle(i == tab ? "optionSelected" : "option");
  }
  PopulateList();
  // Reported here and not in ShowVideoButtons, because Update calls that method in every frame.
  if (ShowVideoButtons()) EventTracking::NotifyShowAdRewardButton("currencies");
}

// The cash tab goes with the cash video; the token and offer tabs both go with the token video.
// The special offers button, where enabled, takes the place of the video button.
bool UIPurchaseCurrencyManager::ShowVideoButtons() {
  const bool cash = State().showTab == kCashTab;
  const bool video = _offerManager && (cash ? _offerManager->HasVideoForCash() : _offerManager->HasVideoForTokens());
  (cash ? buttonFreeTokens : buttonFreeCash)->SetActive(false);
  buttonSpecialOffers->SetActive(_showOffers);
  (cash ? buttonFreeCash : buttonFreeTokens)->SetActive(!_showOffers && video);
  return video;
}

void UIPurchaseCurrencyManager::PopulateList() {
  ClearList();
  // Packs are only on sale while the store can be reached.
  static const std::vector<PurchaseInfo> none;
  _listedReady = CurrenciesData::IAPsReady();
  const std::vector<PurchaseInfo>& packs = _listedReady ? PacksOf(State().showTab) : none;
  // With nothing to sell, no row offers anything.
  row0->GetObject().SetActive(!packs.empty());
  Object& list = *row0->GetObject().Parent();
  for (int i = 0; i < std::ssize(packs); ++i) {
    const PurchaseInfo& pack = packs[i];
    UIPurchaseCurrencyRow* row = row0.Get();
    if (i > 0) {
      Object& copy = row0->GetObject().Copy(&list);
      copy.SetLocalScale(Vec3(1));
      row = copy.Get<UIPurchaseCurrencyRow>();
    }
    // The index is only meaningful for the tab listed now. SelectTab changes the tab and rebuilds
    // the rows together, which keeps the two in step.
    row->item = i;
    row->txtTitle->SetText(pack.title.Get());
    SetSprite(*row->imgTeaser, pack.iapID.Get());
    const bool cash = pack.cash > 0;
    // Cash comes first: a pack with both amounts shows its cash alone. A pack with neither counts
    // as a special offer and gets a label in place of a price.
    const bool tokens = !cash && pack.tokens > 0;
    row->rootCash->SetActive(cash);
    row->rootTokens->SetActive(tokens);
    if (cash) row->txtCash->SetText(FormatCash(pack.cash));
    if (tokens) row->txtTokens->SetText(FormatAmount(pack.tokens));
    // A special offer's goods are on the targeted offer, which its row leads to.
    row->txtPrice->SetText(cash || tokens ? pack.GetDisplayPrice() : Translate("SHOW OFFER"));
  }
}

void UIPurchaseCurrencyManager::ClearList() {
  // Loops over a copy of the child list, since destroying children may change the list itself. The
  // template and any child that is not a row stay.
  for (Object* child : std::vector(row0->GetObject().Parent()->Children())) {
    if (child != &row0->GetObject() && child->Get<UIPurchaseCurrencyRow>()) child->Destroy();
  }
}

void UIPurchaseCurrencyManager::BuyItem(int item) {
  const int tab = State().showTab;
  const std::vector<PurchaseInfo>& packs = PacksOf(tab);
  // The index comes from a row and the packs are fetched anew, so it is checked against the list
  // as it is now.
  if (item < 0 || item >= std::ssize(packs)) return;
  // Nothing is bought from this tab. The shop closes first and the targeted offer opens in its
  // place, with its own way of paying.
  if (tab == kOffersTab) {
    Close();
    if (_offerManager) _offerManager->ShowTargetedOffer();
    return;
  }
  // The wallet records and saves what the store grants; the shop only closes.
  ManagementData::Currencies().Purchase(packs[item], {}, Bind([this] {
                                          if (auto* hub = Find<CareerHub>()) hub->MarkForCache();
                                          Close();
                                        }),
                                        Bind([this](const std::string&) { Close(); }));
}

void UIPurchaseCurrencyManager::ClickVideoForTokens() {
  if (_offerManager) _offerManager->ShowVideoForTokens();
}

void UIPurchaseCurrencyManager::ClickVideoForCash() {
  if (_offerManager) _offerManager->ShowVideoForCash();
}

// Only starts the store again. The panels and the list follow by themselves, as Update watches the
// store's state.
void UIPurchaseCurrencyManager::ClickRetry() { CurrenciesData::InitializeIAPs(); }

void UIPurchaseCurrencyManager::Close() {
  if (auto* hub = Find<CareerHub>()) hub->ClosePopUpUI();
}

}  // namespace pitwall
