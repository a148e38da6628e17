/*
 * Registers the components of the offers, the daily reward and the currency shop with the engine's
 * type table, each under a fixed string.
 */
#include "offers/offers_components.h"

#include "engine/scene/component_types.h"
#include "offers/global_event_manager.h"
#include "offers/offer_manager.h"
#include "offers/ui_daily_reward.h"
#include "offers/ui_loot_box.h"
#include "offers/ui_offer_manager.h"
#include "offers/ui_offer_row.h"
#include "offers/ui_purchase_currency_manager.h"

namespace pitwall {

// The strings are literals, so renaming a class leaves its registered name as it was until the
// string is changed too.
void AddOffersComponents(ComponentTypes& types) {
  types.Add<GlobalEventManager>("GlobalEventManager");
  types.Add<OfferManager>("OfferManager");
  types.Add<UIDailyReward>("UIDailyReward");
  types.Add<UILootBox>("UILootBox");
  types.Add<UIOfferManager>("UIOfferManager");
  types.Add<UIOfferRow>("UIOfferRow");
  types.Add<UIPurchaseCurrencyManager>("UIPurchaseCurrencyManager");
  types.Add<UIPurchaseCurrencyRow>("UIPurchaseCurrencyRow");
}

}  // namespace pitwall
