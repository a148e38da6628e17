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
    UIAudioManager::Play(&UIAudioManager::OnReceiveCash);
  }
  if (tokens > 0) {
    EventTracking::NotifyRewardTokens(tokens);
    wallet.HardCurrency.IncreaseUnitAmount(static_cast<float>(tokens));
    UIAudioManager::Play(&UIAudioManager::OnReceiveTokens);
  }
  if (part) {
    EventTracking::NotifyRewardCarUpgrade();
    part->IncreaseUnitAmount(partValue);
    part->markChange = partValue;
    UIAudioManager::Play(&UIAudioManager::OnMechanic);
  }
  if (auto* hub = Find<CareerHub>()) hub->MarkForCache();
}

Object* ShowOnlyChild(Object& container, int index) {
  Object* shown = nullptr;
  for (int i = 0; Object * child : container.Children()) {
    child->SetActive(i == index);
    if (i++ == index) shown = child;
  }
  return shown;
}

std::string Reward::FormatUpgrade(float value) { return fmt::format("+ {:.2f}", value); }

}  // namespace pitwall
