/*
 * Decides which deal suits the player and builds it as an offer root. Generate picks one of two
 * decision trees, which read the history and end in a single Gen method. That method names the
 * root and adds one or more offers, of which the offer manager later picks one. Contents are
 * mostly given as low and high bounds that the manager draws from, while the price of a cash deal
 * is drawn here. Each root's id tells which branch made it.
 */
#include "offers/offer_generators.h"

#include <algorithm>

#include "career/career.h"
#include "career/resources/saturating.h"
#include "engine/assets/localisation.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"

namespace pitwall {
namespace {

using PaymentMethod = OfferRootData::PaymentMethod;
using ContentType = OfferRootData::ContentType;
using Offer = OfferRootData::Offer;

constexpr const char* kCharacter = "vurid";
constexpr int kMillionaireCash = 1000000;
constexpr int kMillionaireCashTop = 1500000;
/// Cash below which a payer is offered currency rather than car research.
constexpr double kRichCash = 200000;
/// Cash below which the player is offered cash for tokens.
constexpr int kBrokeCash = 5000;

OfferRootData Root(std::string id, std::string generator) {
  OfferRootData root;
  root.offersID = std::move(id);
  root.generator = std::move(generator);
  return root;
}

// The content entry itself has amount 0; the range that counts is in the skill added to it.
void AddUpgrade(Offer& offer, const char* resource, double low, double high, bool visible, Random& random) {
  offer.AddContent(ContentType::CarUpgrade, 0, 0, visible)
      .AddSkill(resource, static_cast<float>(low), static_cast<float>(high), true, random);
}

void AddAmount(Offer& offer, ContentType type, int low, int high, bool visible = true) {
  offer.AddContent(type, low, high, visible);
}

}  // namespace

// Takes a snapshot of the career, and the generators decide from this alone. They only ask whether
// the prediction is Maybe, so a number without an enumerator does no harm.
OfferHistory OfferHistory::FromCareer() {
  const PlayerData& player = ManagementData::Player();
  return {.offersConverted = player.offersConverted,
          .offersConvertedPaid = player.offersConvertedPaid,
          .completedTransactions = player.completedTransactions,
          .highestPayment = player.highestPayment,
          .prediction = static_cast<Prediction>(player.GetPaymentPrediction()),
          .turn = ManagementData::Season().GetCurrentTurn(),
          .cash = ManagementData::Currencies().SoftCurrency.GetUnitAmount(),
          .tokens = ManagementData::Currencies().HardCurrency.GetUnitAmount()};
}

OfferRootData OfferGenerators::Generate(std::string_view generator) const {
  // Names other than "smart-vc" land on "smart1", and so does "smart", which the offer manager
  // falls back on when no offer is set.
  return ToLower(generator) == "smart-vc" ? GenRootSmartVC() : GenRootSmart1();
}

// The tests run from least to most committed player, and the first match wins. Someone whose
// highest payment is 10 gets a combi deal at "id20" with 50000 cash, but a research deal at "id20"
// with 250000.
OfferRootData OfferGenerators::GenRootSmart1() const {
  const std::string name = "smart1";
  const bool maybe = history.prediction == OfferHistory::Prediction::Maybe;
  // Accepting the gift raises offersConverted in OfferManager::OnOfferCompleted, so the gift comes
  // back until it is taken.
  if (history.offersConverted == 0) return GenFreeIntro(name);
  if (history.completedTransactions <= 0) {
    if (history.turn < 10) return GenStarterPack(true, maybe, name);
    if (maybe) return GenStarterPack(false, true, name);
    return GenElCheapo(name);
  }
  // A transaction without a recorded tier counts as level 20, which leads to "id30".
  const int level = history.highestPayment <= 0 ? 20 : history.highestPayment;
  if (history.cash >= kRichCash) return GenPaidCar(level, name);
  // Someone with tokens to spare but little cash is offered cash alone; the combi deal would add
  // more tokens.
  if (level >= 20 && history.tokens > 100) return GenPaidMillionaire(level, name);
  return GenPaidCombi(level, name);
}

// Unlike GenRootSmart1, this falls back on research for in-game cash. Before turn 12 a player
// without transactions gets that, from turn 12 to 35 a starter pack, and from turn 36 a second
// starter pack if the prediction is Maybe, or else research for cash again.
OfferRootData OfferGenerators::GenRootSmartVC() const {
  const std::string name = "smart-vc";
  const bool maybe = history.prediction == OfferHistory::Prediction::Maybe;
  if (history.offersConverted == 0) return GenFreeIntro(name);
  if (history.completedTransactions == 0) {
    if (history.turn >= offerTurnStarterPackBegin && history.turn < offerTurnStarterPackEnd) {
      return GenStarterPack(true, maybe, name);
    }
    if (history.turn >= offerTurnStarterPackBegin && maybe) return GenStarterPack(false, true, name);
    return GenCarForCurrency(name);
  }
  // Real-money deals are kept for players who have paid for an offer before. A transaction made
  // elsewhere is not enough and leads to research for cash.
  if (history.offersConvertedPaid > 0) {
    const int level = history.highestPayment <= 0 ? 20 : history.highestPayment;
    // Players above level 40 or with 200000 cash or more also drop through to research for cash.
    if (level <= 40 && history.cash < kRichCash) {
      if (level >= 20 && history.tokens > 100) return GenPaidMillionaire(level, name);
      return GenPaidCombi(level, name);
    }
  }
  return GenCarForCurrency(name);
}

OfferRootData OfferGenerators::GenFreeIntro(std::string generator) const {
  OfferRootData root = Root("sm_freeintro", std::move(generator));
  Offer& offer =
      root.AddOffer("sm_freeintro_all", kCharacter, Translate("Hi I'm Vurid"),
                    Translate("I find the best deals! Please accept my research gift."), PaymentMethod::Free, 0, true);
  for (const char* resource : {"TopSpeed", "Grip", "Breaking"}) AddUpgrade(offer, resource, 1, 2, true, random);
  // The tokens are hidden from the player, as is other content added with visible set to false.
  AddAmount(offer, ContentType::Tokens, 2, 10, false);
  return root;
}

OfferRootData OfferGenerators::GenStarterPack(bool playerIsNew, bool paymentPredicted, std::string generator) const {
  // The prediction changes only the id, not the contents, so the two groups can be told apart by
  // it. A new player predicted to pay gets "sm_m_start", and a later one "sm_m_startb".
  OfferRootData root = Root(std::string("sm_") + (paymentPredicted ? "m_start" : "u_start") + (playerIsNew ? "" : "b"),
                            std::move(generator));
  // CheckAndPrepOffer in the offer manager turns this into the store id "offer_id5".
  const std::string tier = "id5";
  const auto add = [&](const char* suffix, const char* title, const char* subtitle) -> Offer& {
    return root.AddOfferIAP(root.offersID + suffix, kCharacter, Translate(title), Translate(subtitle), tier);
  };
  if (playerIsNew) {
    Offer& first = add("_1", "FLYING START", "I have this awewome kit for you!");
    AddAmount(first, ContentType::Tokens, 100, 100);
    AddAmount(first, ContentType::Cash, 50000, 50000);
    AddUpgrade(first, "TopSpeed", 1, 3, true, random);
    AddUpgrade(first, "Grip", 1, 3, true, random);
    // A second cash entry beside the visible 50000, so the pack holds 51000 in all.
    AddAmount(first, ContentType::Cash, 1000, 1000, false);
    // The first offer is complete by now, so nothing relies on its reference after the list has
    // grown.
    Offer& second = add("_2", "STARTER PACK", "Like this exclusive offer?");
    AddAmount(second, ContentType::Cash, 50000, 50000);
    AddAmount(second, ContentType::Tokens, 100, 100);
    AddUpgrade(second, "TopSpeed", 1, 3, true, random);
    AddUpgrade(second, "Grip", 1, 3, false, random);
    return root;
  }
  Offer& first = add("_1", "TEAM BOOST", "Ready to boost your team? BEST OFFER!");
  AddAmount(first, ContentType::Tokens, 100, 100);
  AddAmount(first, ContentType::Cash, 50000, 50000);
  AddUpgrade(first, "TopSpeed", 3, 6, true, random);
  for (const char* resource : {"Grip", "Breaking", "Acceleration", "Tireendurance", "Reliability"}) {
    AddUpgrade(first, resource, 1, 3, true, random);
  }
  AddAmount(first, ContentType::Cash, 1000, 1000, false);
  Offer& second = add("_2", "EXCLUSIVE OFFER", "One time offer!");
  AddAmount(second, ContentType::Cash, 50000, 50000);
  AddAmount(second, ContentType::Tokens, 100, 100);
  AddUpgrade(second, "Reliability", 3, 6, true, random);
  for (const char* resource : {"TopSpeed", "Grip", "Breaking", "Acceleration", "Tireendurance"}) {
    AddUpgrade(second, resource, 1, 3, true, random);
  }
  AddAmount(second, ContentType::Cash, 1000, 1000, false);
  return root;
}

OfferRootData OfferGenerators::GenElCheapo(std::string generator) const {
  OfferRootData root = Root("sm_u_car", std::move(generator));
  // Cash is held as a double, so it is brought into the range of int before any arithmetic.
  const int cash = Saturate(history.cash);
  if (cash < kBrokeCash) {
    // The id set above names the research deal, so it is replaced to match this one.
    root.offersID = "sm_u_cashfortokens";
    Offer& offer = root.AddOffer("sm_u_cashfortokens", kCharacter, Translate("HARD CASH"),
                                 Translate("I found a way to get you some cash!"), PaymentMethod::Tokens, 25, true);
    AddAmount(offer, ContentType::Cash, 25000, 25000);
    AddUpgrade(offer, "TopSpeed", 1, 2, false, random);
    return root;
  }
  // The price may lie above what the player has: 40000 cash gives a price between 20000 and 50000.
  // The saturating sum keeps the upper bound from overflowing for a very rich player.
  const int price = random.Range(cash / 2, SaturatingAdd(cash, 10000));
  const double h = price / CASH_TO_CAR_RATIO;
  // The price is turned into car points and shared out. A price of 330000 gives h = 10, so the
  // deal for all six skills adds about 1.5 to 1.7 points to each, 8.8 to 10 in total, and a
  // focused deal adds about 7.1 to 9.1 points to one skill.
  AddResearchOffers(root, price, "", h / 6.8, h / 6.0, h / 1.4, h / 1.1, 2, 10);
  return root;
}

OfferRootData OfferGenerators::GenCarForCurrency(std::string generator) const {
  OfferRootData root =
      Root(std::string("sm_") + (history.completedTransactions <= 0 ? "u" : "p") + "_carvc", std::move(generator));
  // The floor of 50000 keeps the price at 25000 or more, even for a player with no cash. With
  // 200000 cash the price lies between 100000 and 300000.
  const int base = std::max(Saturate(history.cash), 50000);
  const int price = random.Range(base / 2, SaturatingAdd(base, base / 2));
  const double h = price / CASH_TO_CAR_RATIO;
  AddResearchOffers(root, price, "", h / 6.8, h / 6.0, h / 1.4, h / 1.1, 2, 10);
  return root;
}

OfferRootData OfferGenerators::GenPaidCar(int paymentLevel, std::string generator) const {
  const std::string tier = GetTargetPriceIAP(paymentLevel);
  OfferRootData root = Root("sm_p" + tier + "_car", std::move(generator));
  // The tier's cash value takes the place of a price. "id20" is worth 262500, which makes h about
  // 7.95.
  const double h = CashValueFromIAP(tier) / CASH_TO_CAR_RATIO;
  // The price of 0 is not used, because a tier is given. The divisors are smaller than those of
  // the cash deals, so the same value buys more points.
  AddResearchOffers(root, 0, tier, h / 6.2, h / 5.8, h / 1.2, h / 0.8, 5, 50);
  return root;
}

OfferRootData OfferGenerators::GenPaidMillionaire(int paymentLevel, std::string generator) const {
  const std::string tier = GetTargetPriceIAP(paymentLevel);
  OfferRootData root = Root("sm_p" + tier + "_mil", std::move(generator));
  Offer& offer = root.AddOfferIAP(root.offersID, kCharacter, Translate("MILLIONAIRE DEAL"),
                                  Translate("This is an amazing one time offer!"), tier);
  // Level 20 leads to "id30" and a million; level 30 and above leads to "id40" and the top amount.
  const int cash = Contains(tier, "id40") ? kMillionaireCashTop : kMillionaireCash;
  AddAmount(offer, ContentType::Cash, cash, cash);
  AddAmount(offer, ContentType::Tokens, 10, 50, false);
  return root;
}

OfferRootData OfferGenerators::GenPaidCombi(int paymentLevel, std::string generator) const {
  const std::string tier = GetTargetPriceIAP(paymentLevel);
  OfferRootData root = Root("sm_p" + tier + "_combi", std::move(generator));
  // The deal holds half to three fifths of what the tier is worth in cash, and the same share of
  // its tokens. For "id30" that is 300000 to 360000 cash and 600 to 720 tokens.
  const int cash = CashValueFromIAP(tier);
  const int tokens = TokenValueFromIAP(tier);
  const auto add = [&](const char* suffix, const char* subtitle, const char* resource) {
    Offer& offer =
        root.AddOfferIAP(root.offersID + suffix, kCharacter, Translate("COMBI DEAL"), Translate(subtitle), tier);
    AddAmount(offer, ContentType::Cash, static_cast<int>(0.5 * cash), static_cast<int>(0.6 * cash));
    AddAmount(offer, ContentType::Tokens, static_cast<int>(0.5 * tokens), static_cast<int>(0.6 * tokens));
    AddUpgrade(offer, resource, 1, 3, false, random);
  };
  add("_1", "This is an all-in-one super offer!", "Tireendurance");
  add("_2", "ONE TIME VALUE OFFER!!", "Breaking");
  return root;
}

// Adds one deal that raises all six skills a little and four that raise one skill a lot. The
// callers choose the bounds, so this method knows nothing of how price turns into points. The
// offers' ids extend root.offersID, which must be final before the call.
void OfferGenerators::AddResearchOffers(OfferRootData& root, int price, const std::string& tier, double allLow,
                                        double allHigh, double focusLow, double focusHigh, int tokensLow,
                                        int tokensHigh) const {
  const auto add = [&](const char* suffix, const char* title, const char* subtitle) -> Offer& {
    std::string id = root.offersID + suffix;
    // A tier takes precedence over the price, which is then ignored.
    if (!tier.empty()) return root.AddOfferIAP(std::move(id), kCharacter, Translate(title), Translate(subtitle), tier);
    return root.AddOffer(std::move(id), kCharacter, Translate(title), Translate(subtitle), PaymentMethod::Cash, price,
                         true);
  };
  Offer& all = add("_all", "BIG DEAL", "I found secret car research for you!");
  for (const char* resource : {"TopSpeed", "Grip", "Breaking", "Acceleration", "Tireendurance", "Reliability"}) {
    AddUpgrade(all, resource, allLow, allHigh, true, random);
  }
  AddAmount(all, ContentType::Tokens, tokensLow, tokensHigh, false);
  const struct {
    const char *suffix, *title, *subtitle, *focus, *hidden;
  } focused[] = {
      {"_speed", "SPEED DEAL", "I got top secret engine research!", "TopSpeed", "Grip"},
      {"_grip", "GRIP DEAL", "I got top secret downforce research!", "Grip", "Reliability"},
      {"_rel", "RELIABILITY DEAL", "This is your chance to boost reliability!", "Reliability", "Breaking"},
      {"_tires", "ENDURACE DEAL", "Reduce tire wear with this clasified research!", "Tireendurance", "Grip"},
  };
  for (const auto& deal : focused) {
    Offer& offer = add(deal.suffix, deal.title, deal.subtitle);
    AddUpgrade(offer, deal.focus, focusLow, focusHigh, true, random);
    // The hidden extra is the same 1 to 5 points at each price; it does not grow with the deal.
    AddUpgrade(offer, deal.hidden, 1, 5, false, random);
  }
}

std::string OfferGenerators::GetTargetPriceIAP(int payLevel) {
  // The levels 10 and 20 are matched exactly and lead to "id20" and "id30". From 30 up the answer
  // stays at the top tier, "id40".
  if (payLevel >= 30) return "id40";
  if (payLevel == 20) return "id30";
  if (payLevel == 10) return "id20";
  return "id10";
}

int OfferGenerators::CashValueFromIAP(std::string_view iapID) {
  // Looks for the tier anywhere in the text, so "offer_id10" works as well as "id10". Other ids,
  // such as "id5", are worth 50000.
  if (Contains(iapID, "id10")) return 100000;
  if (Contains(iapID, "id20")) return 262500;
  if (Contains(iapID, "id30")) return 600000;
  if (Contains(iapID, "id40")) return 1200000;
  return 50000;
}

int OfferGenerators::TokenValueFromIAP(std::string_view iapID) {
  if (Contains(iapID, "id10")) return 200;
  if (Contains(iapID, "id20")) return 525;
  if (Contains(iapID, "id30")) return 1200;
  if (Contains(iapID, "id40")) return 2400;
  return 50000;
}

}  // namespace pitwall
