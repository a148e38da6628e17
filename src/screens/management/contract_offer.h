#pragma once

#include <array>
#include <cstdint>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "uikit/layout/ui_multi_value_options.h"

namespace pitwall {

class PersonResource;

// What the drivers' and the managers' screens share: the offer of a contract, its answer and firing.

/// The indication less `spread` of it, the indication, and the indication plus `spread`, each cut toward zero.
std::array<int, 3> SalaryOptions(float indication, float spread);

/// Writes the salaries into the picker and selects the middle option of both pickers.
void OpenOffer(UIMultiValueOptions& salary, UIMultiValueOptions& period, float indication, float spread);

/// A number from 0 to 99, from the game's generator.
int RollOffer();

/// How an offer is answered. Above the indication it is always taken; below it `roll` refuses above 33, and at it
/// above 60.
bool RefusesOffer(int salary, int indication, int roll);

/// What the renew button of a person under contract says.
enum class RenewState { Hidden, NotInterested, Renew, Retiring };
RenewState GetRenewState(const PersonResource& person, std::int64_t turn);
/// "RENEW", "NOT INTERESTED" or "RETIRING", or the button hidden.
void ShowRenewButton(Button& button, Text& text, RenewState state);
/// A candidate's button: `hireTerm` when the candidate listens to offers, else "NOT INTERESTED".
void ShowHireButton(Button& button, Text& text, bool listens, bool upper);

/// The early release penalty: its label only when there is one to pay.
void ShowFirePenalty(Text& label, Text& amount, float penalty);
/// Takes the early release penalty from the cash, whatever is in the wallet, and says what it was.
int PayReleasePenalty(const PersonResource& person);

/// "6 race(s)".
std::string RemainingRacesText(std::int64_t turns);

}  // namespace pitwall
