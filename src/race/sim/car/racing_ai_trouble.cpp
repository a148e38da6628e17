// Mistakes, failures and damage.

#include "engine/assets/localisation.h"
#include "engine/core/slots.h"
#include "race/sim/car/racing_ai.h"
#include "race/sim/dice.h"
#include "race/sim/race_partners.h"
#include "race/sim/racing_team.h"
#include "uikit/ui_util.h"

namespace pitwall {
namespace {

// In English the second line is drawn only if the first misses, so the shares are about 33, 22 and
// 45 percent.
std::string FailureNews() {
  // Not the game's generator: the language must not change the race.
  const auto oneInThree = [] { return Random::Looks().Range(0, 100) <= 32; };
  if (Slot<Localisation>().Language() == "en") {
    if (oneInThree()) return "HAS MECHANICAL FAILURE!";
    if (oneInThree()) return "- CAR IN TROUBLE!";
  }
  return Translate("HAVING ENGINE TROUBLES!");
}

/// In percent.
int IncidentChance(RacingAI::IndicentType type, const DriverAI& driver) {
  using enum RacingAI::IndicentType;
  const auto by = [](DriverAI::Strategy strategy) { return strategy == DriverAI::Strategy::Risky ? 7 : 6; };
  if (type == DefendApex) return by(driver.defensiveStrategy);
  if (type == AttackApex || type == Blocked) return by(driver.attackingStrategy);
  return type == Blocking ? by(DriverAI::Strategy::Risky) : 0;
}

}  // namespace

Routine RacingAI::MistakeProcessing() {
  constexpr float kLockUp = 0.05f;
  constexpr float kLongerUnderBraking = 0.15f;
  constexpr float kRecovery = 0.6f;
  constexpr float kBrakingPointSpread = 0.04f;

  Random& random = Random::Game();
  for (;;) {
    // Waiting first also keeps the loop from spinning when the checks below skip the rest of a
    // pass.
    co_await Seconds(1);
    if (pitsEnter || inTrouble || finished) continue;
    TestForFailure();

    if (aio_cornering || aio_breaking) {
      // Two hurdles: a general chance in percent, then the driver's own. The driver's dice are
      // rolled only if the first is passed.
      calcMistake = genericMistakeChance > random.Range(0.0f, 100.0f) && OnHandleMistake(true) > 0;
      // The smoke lasts as long as this object, so the reset ends it while the mistake itself goes
      // on through the recovery.
      std::optional<TireSmoke> smoke;
      if (calcMistake) smoke.emplace(*this, Wheel::LF, Wheel::RF);
      co_await Seconds(kLockUp);
      if (aio_breaking) co_await Seconds(kLongerUnderBraking);
      smoke.reset();
      co_await Seconds(kRecovery);
      calcMistake = false;
    } else if (!aii_event && !aii_slave) {
      // Left alone during an event, since an overtake sets this multiplier itself.
      aii_breakDistanceMultiplier = 1 + random.Range(-kBrakingPointSpread, kBrakingPointSpread);
    }
  }
}

void RacingAI::TestForFailure() {
  constexpr int kSecondsPerTest = 600;
  Random& random = Random::Game();
  // Failures come only in the second half, from lap 11 of 20. After that a test has one chance in
  // 600, and a reliability of 95 lets about one in twenty of those through.
  if (2 * lap <= _track->laps || random.Range(0, kSecondsPerTest) != 0 || random.Range(0.0f, 100.0f) <= reliability)
    return;

  // A player's team that has already retired a car gets a puncture in place of the engine failure.
  if (ReturnCappedDNF(kCriticalDamage) < kCriticalDamage) {
    SetTroublePuncture(true, false);
    if (!doPitstop) AskForStop("I LOST A TIRE!");
    return;
  }
  SetTroubleEngineFailure();
  Announce(FailureNews());
  if (_messages && IsPlayerCar()) {
    _messages->ShowDriverMessage(*this, Translate("CAR FAILURE! RETURNING TO PITS."), Translate("OK"), "", {}, {},
                                 UIUtil::green, UIUtil::yellow);
  }
}

int RacingAI::OnHandleMistake(bool cornering) const {
  const bool mistake = Random::Game().Value() <= _driver->CalcMistakeChance();
  DebugTrace(fmt::format("{} corner({})", mistake ? "MISTAKE!" : "MISTAKE AVOIDED.", cornering));
  return mistake ? 1 : 0;
}

int RacingAI::OnHandleIncident(IndicentType type) const {
  if (!RollPercent(IncidentChance(type, *_driver))) return 0;
  // Of the incidents that happen, 60 percent are kDamage, 28 percent kHeavyDamage and 12 percent
  // kCriticalDamage, before the cap for a player's team.
  if (RollPercent(60)) return kDamage;
  return RollPercent(30) ? ReturnCappedDNF(kCriticalDamage) : kHeavyDamage;
}

int RacingAI::ReturnCappedDNF(int s) const {
  return IsPlayerCar() && _driver->team->HasRetiredCar() ? std::min(s, kHeavyDamage) : s;
}

// An AI car comes in by itself, while a player's car waits for an order. Until the stop is over,
// inTrouble also keeps MistakeProcessing from adding further trouble.
void RacingAI::GetIntoTrouble() {
  inTrouble = true;
  if (!IsPlayerCar()) RequestStop();
}

void RacingAI::SetTroublePuncture(bool left, bool rear) {
  const Wheel wheel = left ? (rear ? Wheel::LR : Wheel::LF) : (rear ? Wheel::RR : Wheel::RF);
  wheels[static_cast<int>(wheel)]->puncture = true;
  GetIntoTrouble();
}

void RacingAI::SetTroubleFrontWing() {
  frontWingLost = true;
  GetIntoTrouble();
}

void RacingAI::SetTroubleEngineFailure() {
  engineSmoking = true;
  SetupForDNF();
  GetIntoTrouble();
}

// Does not retire the car on the spot. With pitNow set, CheckForPit brings a player's car in too,
// and Service retires it at the box.
void RacingAI::SetupForDNF() { criticalTrouble = _driver->pitNow = true; }

void RacingAI::RepairBodywork() { frontWingLost = engineSmoking = false; }

void RacingAI::ReportContact(RacingAI& opponent, int severity, int opponentSeverity) {
  if (_messages) _messages->ShowIndicentMessages(*this, opponent, severity, opponentSeverity);
}

}  // namespace pitwall
