/*
 * Pays out a reward at once through Grant, or adds it to a purchase's goods through AddTo. The
 * kinds are tested separately, so a reward holding several pays them all.
 */
#include "offers/reward.h"

#include <fmt/format.h>

#include "career/career.h"
#include "engine/scene/world.h"
#include "framework/analytics/event_tracking.h"
#include "uikit/audio/ui_audio_manager.h"
#include "uikit/career_hub.h"

namespace pitwall {

void Reward::Grant() const {
  CurrenciesData& wallet = ManagementData::Currencies();
  if (cash > 0) {
    EventTracking::NotifyRewardCash(cash);
    wallet.SoftCurrency.IncreaseUnitAmount(static_cast<float>(cash));
  }
  if (tokens > 0) {
    EventTracking::NotifyRewardTokens(tokens);
    wallet.HardCurrency.IncreaseUnitAmount(static_cast<float>(tokens));
  }
  if (part) {
    EventTracking::NotifyRewardCarUpgrade();
    part->IncreaseUnitAmount(partValue);
    part->markChange = partValue;
  }
  if (auto* hub = Find<CareerHub>()) hub->MarkForCache();
}

void Reward::PlaySound() const {
  if (cash > 0) UIAudioManager::Play(&UIAudioManager::OnReceiveCash);
  if (tokens > 0) UIAudioManager::Play(&UIAudioManager::OnReceiveTokens);
  if (part) UIAudioManager::Play(&UIAudioManager::OnMechanic);
}

// Adds to what the goods already hold, so several rewards can be collected into one purchase.
void Reward::AddTo(CurrenciesData::Goods& goods) const {
  goods.cash += cash;
  goods.tokens += tokens;
  if (part) goods.upgrades.emplace_back(part->GetResourceID(), partValue);
}

Object* ShowOnlyChild(Object& container, int index) {
  Object* shown = nullptr;
  // Runs on past the match, because later siblings must be hidden too. An index of -1 matches
  // none: all are hidden and null comes back.
  for (int i = 0; Object * child : container.Children()) {
    child->SetActive(i == index);
    if (i++ == index) shown = child;
  }
  return shown;
}

std::string Reward::FormatUpgrade(float value) { return fmt::format("+ {:.2f}", value); }

}  // namespace pitwall
