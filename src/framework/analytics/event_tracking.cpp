/*
 * Reports what happens in the game to `AnalyticsService`, as events whose names begin with "vm".
 * The `Notify` methods gather their values into a JSON object and hand it to `TrackEvent`, which
 * adds the prefix, the build, the level and the season. `TrackDebug` and the event for a picked
 * reward call `Send` themselves and leave level and season out. Slots keep what has to last
 * between calls: the source of the player's progress, and which currencies were bought and not yet
 * spent.
 */
#include "framework/analytics/event_tracking.h"

#include <nlohmann/json.hpp>

#include <clocale>
#include <cwctype>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/slots.h"
#include "engine/core/strings.h"
#include "framework/boot/zp_api.h"
#include "framework/settings/settings.h"
#include "services/analytics/analytics_service.h"

namespace pitwall {
namespace {

constexpr int kAssertionNumber = -500;

/// Which currencies were bought since they were last spent. It lasts as long as the process.
struct BoughtCurrencies {
  bool cash = false;
  bool tokens = false;
};

/// Sends the spending, and a second time as bought with real money when the currency was bought since.
void SendSpending(std::string_view eventName, bool& bought, const Json& data) {
  EventTracking::TrackEvent(eventName, data);
  // Reading the mark clears it, so a purchase tags one spending: after a pack with cash,
  // "SpentCash" is followed by "SpentCashIAP" once, and the next spending goes out alone.
  if (!std::exchange(bought, false)) return;
  EventTracking::TrackEvent(fmt::format("{}IAP", eventName), data);
}

struct ProgressSource {
  // Serves until `SetProgressSource` is called, so that earlier events go out with default
  // progress instead of throwing from an empty function.
  std::function<EventTracking::PlayerProgress()> read = [] { return EventTracking::PlayerProgress(); };
};

const std::string& BuildName() { return Zephron::ZpApi::Settings()->Profile().name; }

void Send(std::string_view name, const Json& data) { Slot<AnalyticsService>().CustomEvent(name, data); }

bool IsLetterOrDigit(char32_t character) {
  // Made once and kept. With a locale of its own the answer does not depend on the program's, and
  // letters beyond ASCII count as well. If it cannot be made, the global locale decides.
  static const locale_t kUnicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
  return kUnicode ? iswalnum_l(character, kUnicode) : std::iswalnum(character);
}

Json Joined(Json first, const Json& second) {
  // Where both have a key, the value from `second` stays.
  first.update(second);
  return first;
}

Json Positions(std::string_view track, int best, int second) {
  return {{"Track", track}, {"BestPos", best}, {"SecondPos", second}};
}

Json Contract(float salary, int salarySlot, int races) {
  return {{"Salary", Saturate(salary)}, {"SalarySlot", salarySlot}, {"Duration", races}};
}

/// An item that contains one of the `kinds` is reported as that kind.
Json Spending(std::string_view item, std::initializer_list<std::string_view> kinds, std::string_view category,
              float value) {
  const std::string name = ToLower(item);
  // The kinds have to be in lower case, as the name is by now, and the first match wins:
  // "Engine_Research_3" is sent as "research", while "reward-pick" matches none and stays as it
  // is.
  const auto kind = std::ranges::find_if(kinds, [&](std::string_view word) { return Contains(name, word); });
  return {{"Item", kind == kinds.end() ? name : *kind}, {"Category", category}, {"Amount", Saturate(value)}};
}

// The group becomes part of an event's name, so it is cut down to letters and digits: "Summer Sale
// #2" gives "summersale2".
std::string GroupOf(const EventTracking::Offer& offer) { return ToLower(EventTracking::GetSafeGroupID(offer.groupID)); }

Json OfferKeys(const EventTracking::Offer& offer) {
  return {{"OfferID", offer.offerID},
          {"Gen", offer.generator},
          {"Char", offer.character},
          {"Payment", offer.paymentMethod}};
}

Json GroupAndOfferKeys(const EventTracking::Offer& offer) {
  return Joined({{"GroupID", GroupOf(offer)}}, OfferKeys(offer));
}

}  // namespace

void EventTracking::SetProgressSource(std::function<PlayerProgress()> source) {
  // `source` must hold a function, since `TrackEvent` calls it for each event that has a name.
  Slot<ProgressSource>().read = std::move(source);
}

void EventTracking::TrackEvent(std::string_view eventName) { TrackEvent(eventName, Json::object()); }

void EventTracking::TrackEvent(std::string_view eventName, Json dicData) {
  if (eventName.empty()) return;
  const PlayerProgress progress = Slot<ProgressSource>().read();
  // `dicData` is a copy, so the caller's object stays unchanged. These three keys replace any of
  // the same name, and level and season travel as strings.
  dicData["Build"] = BuildName();
  dicData["Level"] = std::to_string(progress.level);
  dicData["CurrentSeason"] = std::to_string(progress.seasonCount);
  Send(fmt::format("vm{}", eventName), dicData);
}

void EventTracking::TrackDebug(std::string_view info, int nr) {
  // Goes past `TrackEvent`, so the progress source is not asked and the prefix is written out
  // here.
  Send("vmDebug", {{"Build", BuildName()}, {"Info", info}, {"Number", nr}});
  LogWarning("{} ({})", info, nr);
}

void EventTracking::TrackAssestion(bool testForTrue, std::string_view info) {
  // A failed check is only reported, and the caller carries on.
  if (!testForTrue) TrackDebug(fmt::format("ASSERT-{}", info), kAssertionNumber);
}

std::string EventTracking::GetSafeGroupID(std::string_view groupID) {
  std::string safe;
  for (std::size_t offset = 0; offset < groupID.size();) {
    // Judges whole characters, not bytes, so a letter of several bytes is kept or dropped in one
    // piece.
    if (const char32_t character = DecodeUtf8(groupID, offset); IsLetterOrDigit(character)) AppendUtf8(safe, character);
  }
  return safe;
}

void EventTracking::NotifySignIn(std::string_view provider) { TrackEvent("SignIn", {{"Provider", provider}}); }

void EventTracking::NotifyClickLink(std::string_view linkID) { TrackEvent("ClickLink", {{"LinkID", linkID}}); }

void EventTracking::NotifyView(std::string_view section) { TrackEvent("ManagementView", {{"Section", section}}); }

void EventTracking::NotifySelectChampionship(int champ) {
  TrackEvent("SelectedChampionship", {{"Championship", champ}});
}

void EventTracking::NotifyStartRace(std::string_view track) { TrackEvent("StartRace", {{"Track", track}}); }

void EventTracking::NotifyCompleteQuali(std::string_view track, int pos1, int pos2) {
  TrackEvent("QualiComplete", Positions(track, pos1, pos2));
}

void EventTracking::NotifyCompleteRace(std::string_view track, int pos1, int pos2) {
  TrackEvent("RaceComplete", Positions(track, pos1, pos2));
}

void EventTracking::NotifySeasonComplete(std::int64_t /*season*/, int bestDriver, int championship) {
  // The season passed in is not used. The event carries "CurrentSeason" from the progress source
  // instead.
  TrackEvent("SeasonComplete", {{"BestDriver", bestDriver}, {"Championship", championship}});
}

void EventTracking::NotifyLevelUp(std::int64_t newLevel) { TrackEvent("LevelUp", {{"NewLevel", newLevel}}); }

void EventTracking::NotifyTrainDriver(std::string_view res, std::string_view skill) {
  TrackEvent("DriverTraining", {{"DriverID", res}, {"Skill", skill}});
}

void EventTracking::NotifySignDriver(float salary, int salarySlot, int races) {
  TrackEvent("DriverSign", Contract(salary, salarySlot, races));
}

void EventTracking::NotifySignDriverRefused(float salary, int salarySlot, int races) {
  TrackEvent("DriverSignRefused", Contract(salary, salarySlot, races));
}

void EventTracking::NotifyFireDriver(std::string_view res, float penalty) {
  TrackEvent("DriverFire", {{"DriverID", res}, {"Penalty", penalty}});
}

void EventTracking::NotifySignManager(std::string_view type, float salary, int salarySlot, int races) {
  TrackEvent("ManagerSign", Joined({{"Type", type}}, Contract(salary, salarySlot, races)));
}

void EventTracking::NotifySignManagerRefused(std::string_view type, float salary, int salarySlot, int races) {
  TrackEvent("ManagerSignRefused", Joined({{"Type", type}}, Contract(salary, salarySlot, races)));
}

void EventTracking::NotifyFireManager(std::string_view type, float penalty) {
  TrackEvent("ManagerFire", {{"Type", type}, {"Penalty", Saturate(penalty)}});
}

void EventTracking::NotifySignMainSponsorship(int goalSeason, int goalRace, float seasonBonus, float raceBonus) {
  TrackEvent("SponsorMainSign", {{"GoalSeason", goalSeason},
                                 {"GoalSeasonAmount", Saturate(seasonBonus)},
                                 {"GoalRace", goalRace},
                                 {"GoalRaceAmount", Saturate(raceBonus)}});
}

void EventTracking::NotifySignSecondarySponsorship(int races, float raceBonus) {
  TrackEvent("SponsorSecondarySign", {{"Duration", races}, {"RaceAmount", Saturate(raceBonus)}});
}

void EventTracking::NotifyAdjustStaffCount(int difference, int newTotal) {
  TrackEvent("AdjustStaff", {{"NewAmount", newTotal}, {"Change", difference}});
}

void EventTracking::NotifySpentCash(std::string_view item, std::string_view category, float value) {
  SendSpending("SpentCash", Slot<BoughtCurrencies>().cash, Spending(item, {"research"}, category, value));
}

void EventTracking::NotifySpentTokens(std::string_view item, std::string_view category, float value) {
  // Tokens have a second kind. An item that contains both words counts as "research", which comes
  // first.
  SendSpending("SpentTokens", Slot<BoughtCurrencies>().tokens,
               Spending(item, {"research", "training"}, category, value));
}

void EventTracking::NotifyPackPurchased(int cash, int tokens) {
  BoughtCurrencies& bought = Slot<BoughtCurrencies>();
  // Adds to the old mark instead of replacing it: a pack with tokens alone must not wipe out cash
  // that was bought and not yet spent.
  bought.cash = bought.cash || cash > 0;
  bought.tokens = bought.tokens || tokens > 0;
}

void EventTracking::NotifyLootSelect(bool isDaily, int tokensSpent) {
  Send(isDaily ? "vmDailyRewardsPick" : "vmRaceRewardsPick",
       {{"Build", BuildName()}, {"PickPurchased", tokensSpent > 0 ? 1 : 0}, {"TokensSpent", tokensSpent}});
  // A paid pick counts as a spending too, and so can use up the mark for bought tokens. A free
  // one, with 0 tokens, sends only the event above.
  if (tokensSpent > 0) NotifySpentTokens("reward-pick", "rewards", static_cast<float>(tokensSpent));
}

void EventTracking::NotifyShowAdRewardButton(std::string_view location) {
  TrackEvent("AdRewardButton", {{"Location", location}});
}

void EventTracking::NotifyOfferView(const Offer& offer) {
  // One view sends two events: one with the group in its name, such as
  // "vmXOffer_summersale2_view", and a common one with the group in its data.
  TrackEvent(fmt::format("XOffer_{}_view", GroupOf(offer)), OfferKeys(offer));
  TrackEvent("OfferView", GroupAndOfferKeys(offer));
}

void EventTracking::NotifyOfferCompleted(const Offer& offer, bool converted) {
  // A skipped offer sends "OfferSkip" alone, while a converted one also sends the event named
  // after its group.
  if (converted) TrackEvent(fmt::format("XOffer_{}_cnv", GroupOf(offer)), OfferKeys(offer));
  TrackEvent(converted ? "OfferConfirm" : "OfferSkip", GroupAndOfferKeys(offer));
}

}  // namespace pitwall
