#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/json.h"

namespace pitwall {

/// The game's analytics events, one operation for each. Their names begin with "vm". None can fail.
class EventTracking {
 public:
  struct PlayerProgress {
    std::int64_t level = 0;
    std::int64_t seasonCount = 0;
  };

  /// What the events tell of an offer.
  struct Offer {
    std::string_view groupID;
    std::string_view offerID;
    std::string_view generator;
    std::string_view character;
    std::string_view paymentMethod;
  };

  /// Where the keys "Level" and "CurrentSeason" come from. Until the career sets this, both are 0.
  static void SetProgressSource(std::function<PlayerProgress()> source);

  static void TrackEvent(std::string_view eventName);
  /// Adds "Build", "Level" and "CurrentSeason" to the object.
  static void TrackEvent(std::string_view eventName, Json dicData);
  /// Reports an anomaly, also as a warning in the log.
  static void TrackDebug(std::string_view info, int nr);
  /// Reports a condition that does not hold, and carries on.
  static void TrackAssestion(bool testForTrue, std::string_view info);
  /// Only the letters and digits.
  static std::string GetSafeGroupID(std::string_view groupID);

  // Screens

  static void NotifyMainMenu() { TrackEvent("MainMenu"); }
  static void NotifySignIn(std::string_view provider);
  static void NotifyClickLink(std::string_view linkID);
  static void NotifyView(std::string_view section);
  static void NotifyViewResetGame() { TrackEvent("ResetGameView"); }
  static void NotifyConfirmResetGame() { TrackEvent("ResetGameConfirm"); }

  // Seasons and races

  static void NotifyOpenChampionshipSelection() { TrackEvent("ViewChampionships"); }
  static void NotifySelectChampionship(int champ);
  static void NotifyStartSeason() { TrackEvent("StartSeason"); }
  static void NotifyStartRace(std::string_view track);
  static void NotifyCompleteQuali(std::string_view track, int pos1, int pos2);
  static void NotifyCompleteRace(std::string_view track, int pos1, int pos2);
  static void NotifyQuitRace() { TrackEvent("QuitRace"); }
  static void NotifySeasonComplete(std::int64_t season, int bestDriver, int championship);
  static void NotifyLevelUp(std::int64_t newLevel);

  // Management

  static void NotifyTrainDriver(std::string_view res, std::string_view skill);
  static void NotifySignDriver(float salary, int salarySlot, int races);
  static void NotifySignDriverRefused(float salary, int salarySlot, int races);
  static void NotifyFireDriver(std::string_view res, float penalty);
  static void NotifySignManager(std::string_view type, float salary, int salarySlot, int races);
  static void NotifySignManagerRefused(std::string_view type, float salary, int salarySlot, int races);
  static void NotifyFireManager(std::string_view type, float penalty);
  static void NotifySignMainSponsorship(int goalSeason, int goalRace, float seasonBonus, float raceBonus);
  static void NotifySignSecondarySponsorship(int races, float raceBonus);
  static void NotifyAdjustStaffCount(int difference, int newTotal);
  /// The first of each after a pack of that currency was bought is also sent as bought with real money.
  static void NotifySpentCash(std::string_view item, std::string_view category, float value);
  static void NotifySpentTokens(std::string_view item, std::string_view category, float value);
  /// A pack from the store was granted with these amounts.
  static void NotifyPackPurchased(int cash, int tokens);

  // Rewards and offers

  static void NotifyLootRewards(bool isDaily) { TrackEvent(isDaily ? "DailyRewards" : "RaceRewards"); }
  static void NotifyLootSelect(bool isDaily, int tokensSpent);
  static void NotifyShowAdRewardButton(std::string_view location);
  static void NotifyAdRewardTokens(int /*tokens*/) { TrackEvent("AdRewardTokens"); }
  static void NotifyAdRewardCash(int /*cash*/) { TrackEvent("AdRewardCash"); }
  static void NotifyRewardCash(int /*cash*/) { TrackEvent("RewardCash"); }
  static void NotifyRewardTokens(int /*tokens*/) { TrackEvent("RewardTokens"); }
  static void NotifyRewardCarUpgrade() { TrackEvent("RewardCarUpgrade"); }
  static void NotifyOfferView(const Offer& offer);
  static void NotifyOfferCompleted(const Offer& offer, bool converted);

  // Moments that have no event.

  static void NotifyStartMain() {}
  static void NotifyTestUser(std::string_view /*testGroup*/) {}
  static void UpdateTurnTeamInfo(std::int64_t /*turn*/, std::string_view /*teamName*/) {}
  static void NotifyIncomeOrExpense(std::string_view /*cat*/, float /*value*/) {}
  static void UpdateHighestPayment(int /*hp*/) {}
};

}  // namespace pitwall
