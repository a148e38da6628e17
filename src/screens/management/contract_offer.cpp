/*
 * Works out salary offers and their answers, and sets the buttons and texts for renewing, hiring
 * and firing. The functions keep no state: the caller passes in the widgets, the person and the
 * roll. Because RefusesOffer takes the roll as an argument, the same roll always gives the same
 * answer to the same salary.
 */
#include "screens/management/contract_offer.h"

#include "career/career.h"
#include "engine/assets/localisation.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "uikit/amounts.h"
#include "uikit/ui_util.h"

namespace pitwall {

std::array<int, 3> SalaryOptions(float indication, float spread) {
  // With an indication of 1001 and a spread of 0.25 the step is 250.25, which gives 750, 1001 and
  // 1251.
  const float step = indication * spread;
  return {static_cast<int>(indication - step), static_cast<int>(indication), static_cast<int>(indication + step)};
}

void OpenOffer(UIMultiValueOptions& salary, UIMultiValueOptions& period, float indication, float spread) {
  const std::array<int, 3> options = SalaryOptions(indication, spread);
  salary.values.assign(options.begin(), options.end());
  // Stops at the shorter of the two lists, so a picker may have fewer texts than there are
  // options.
  for (int i = 0; i < std::ssize(salary.txts) && i < std::ssize(options); ++i) {
    salary.txts[i]->SetText(FormatCash(options[i]));
  }
  for (int i = 0; i < std::ssize(period.txts) && i < std::ssize(period.values); ++i) {
    period.txts[i]->SetText(RemainingRacesText(period.values[i]));
  }
  // Also for a picker that has not started yet, which would select its start option then.
  constexpr int kMiddle = 1;
  salary.selectStart = period.selectStart = kMiddle;
  salary.SetSelected(kMiddle);
  period.SetSelected(kMiddle);
}

int RollOffer() { return Random::Game().Range(0, 100); }

bool RefusesOffer(int salary, int indication, int roll) {
  constexpr int kRefusedBelow = 33;
  constexpr int kRefusedAt = 60;
  if (salary > indication) return false;
  // With a roll of 50 and an indication of 1000, an offer of 900 is refused because 50 is above
  // 33, while 1000 is accepted because 50 is not above 60.
  return roll > (salary < indication ? kRefusedBelow : kRefusedAt);
}

RenewState GetRenewState(const PersonResource& person, std::int64_t turn) {
  constexpr std::int64_t kRenewableRaces = 3;
  // Age is tested first, so a person at retirement age shows as retiring however long the contract
  // still runs.
  if (person.age >= person.retirementAge) return RenewState::Retiring;
  if (person.GetRemainingTurns() > kRenewableRaces) return RenewState::Hidden;
  // The block ends on the turn offerBlockedUntil itself, and it only shows within the last three
  // races of the contract.
  return turn < person.offerBlockedUntil ? RenewState::NotInterested : RenewState::Renew;
}

namespace {

void ShowButton(Button& button, Text& text, bool interactable, std::string_view term, Color color, bool upper) {
  button.Show(true);
  button.interactable = interactable;
  text.SetText(upper ? ToUpper(Translate(term)) : Translate(term));
  text.color = color;
}

}  // namespace

void ShowRenewButton(Button& button, Text& text, RenewState state) {
  switch (state) {
    case RenewState::Hidden:
      return button.Show(false);
    case RenewState::NotInterested:
      return ShowButton(button, text, false, "NOT INTERESTED", UIUtil::yellow, true);
    case RenewState::Renew:
      return ShowButton(button, text, true, "RENEW", UIUtil::white, true);
    case RenewState::Retiring:
      return ShowButton(button, text, false, "RETIRING", UIUtil::red, true);
  }
}

void ShowHireButton(Button& button, Text& text, bool listens, bool upper) {
  if (listens) return ShowButton(button, text, true, "HIRE", UIUtil::white, upper);
  ShowButton(button, text, false, "NOT INTERESTED", UIUtil::yellow, upper);
}

void ShowFirePenalty(Text& label, Text& amount, float penalty) {
  // Cut to whole units like the charge in PayReleasePenalty, so a penalty of 0.8 shows no label.
  label.Show(static_cast<int>(penalty) > 0);
  amount.SetText(FormatCash(penalty));
}

int PayReleasePenalty(const PersonResource& person) {
  const int penalty = static_cast<int>(person.GetEarlyReleasePenalty());
  ManagementData::Currencies().SoftCurrency.IncreaseUnitAmount(static_cast<float>(-penalty));
  return penalty;
}

std::string RemainingRacesText(std::int64_t turns) {
  return fmt::format("{} {}", turns, ToLower(Translate("Race(s)")));
}

}  // namespace pitwall
