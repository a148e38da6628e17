/*
 * Shows the team's sponsor slots and, after ScoutSponsors, the offers for one of them in the same
 * rows. ScoutSponsors remembers the slot's ID, ShowOffer puts the offers' IDs into the rows, and
 * SignSponsor brings the two together by copying the chosen offer into the remembered slot.
 * Enabling the view resets it to the slot list. OnCancel acts only in scout mode, where it names
 * this view as the hub's next one.
 */
#include "screens/management/ui_sponsors_manager.h"

#include "career/career.h"
#include "engine/assets/localisation.h"
#include "engine/scene/describe.h"
#include "engine/scene/world.h"
#include "framework/analytics/event_tracking.h"
#include "screens/management/contract_offer.h"
#include "screens/management/template_rows.h"
#include "uikit/amounts.h"
#include "uikit/career_hub.h"

namespace pitwall {

namespace {

// Gives null when the ID belongs to a resource of another type, or when the lookup itself gives
// null, so callers must check the result.
SponsorResource* FindSponsor(std::string_view id) {
  return dynamic_cast<SponsorResource*>(AbstractResource::FindResource(id));
}

}  // namespace

void UISponsorsManager::Describe(TypeInfo& type) {
  type.Field("row0", &UISponsorsManager::row0);
  type.Action("ScoutSponsors", &UISponsorsManager::ScoutSponsors);
  type.Action("SignSponsor", &UISponsorsManager::SignSponsor);
  type.Action("OnConfirm", &UISponsorsManager::OnConfirm);
  type.Action("OnCancel", &UISponsorsManager::OnCancel);
}

std::string UISponsorsManager::GetTypeLabel(int nr) {
  return Translate(nr == 0 ? "MAIN SPONSOR" : "SECONDARY SPONSOR");
}

// Position 1 has its own phrase because "top 1" would read badly; 3 gives "Finish in top 3". The
// number is joined on after translation, so the translated phrase must make sense in front of it.
std::string UISponsorsManager::GetRaceGoalText(int pos) {
  if (pos == 1) return Translate("Win race");
  return fmt::format("{} {}", Translate("Finish in top"), pos);
}

std::string UISponsorsManager::GetSeasonGoalText(int pos) {
  if (pos == 1) return Translate("Win the constructors championship");
  return fmt::format("{} {} {}", Translate("Finish in top"), pos, Translate("of the constructors championship"));
}

void UISponsorsManager::OnEnable() {
  _inScoutMode = false;
  PopulateList();
}

void UISponsorsManager::ClearList() const { ClearTemplateRows(row0->GetObject()); }

// Shared by signed slots and offers. For a secondary sponsor the goal texts are left as they were,
// which is harmless to the display because rootGoals is hidden first.
void UISponsorsManager::ShowSponsor(UISponsorRow& row, const SponsorResource& sponsor, bool isMain) {
  row.txtName->SetText(sponsor.name);
  row.txtPeriod->SetText(RemainingRacesText(sponsor.GetRemainingTurns()));
  row.txtIncome->SetText(FormatCash(sponsor.GetExpenses()));
  row.rootGoals->Show(isMain);
  if (!isMain) return;
  row.txtRaceGoal->SetText(GetRaceGoalText(sponsor.bonusRaceObjective));
  row.txtRaceIncome->SetText(FormatCash(sponsor.bonusRace));
  row.txtSeasonGoal->SetText(GetSeasonGoalText(sponsor.bonusSeasonObjective));
  row.txtSeasonIncome->SetText(FormatCash(sponsor.bonusSeason));
}

void UISponsorsManager::PopulateList() {
  ClearList();
  const std::span<SponsorResource* const> slots = ManagementData::Sponsors().GetSponsors();
  for (int nr = 0; nr < std::ssize(slots); ++nr) {
    const SponsorResource& sponsor = *slots[nr];
    UISponsorRow& row = *TemplateRow(row0->GetObject(), nr).Get<UISponsorRow>();
    // Slot 0 is the main sponsor and the later ones are secondary; GetTypeLabel relies on the same
    // order.
    row.isMain = nr == 0;
    row.resourceID = sponsor.GetResourceID();
    row.txtSponsorType->SetText(GetTypeLabel(nr));
    row.rootInfo->Show(sponsor.contracted);
    row.rootAvailable->Show(!sponsor.contracted);
    // The sign button belongs to offers, and a row may have shown one before.
    row.rootButtons->Show(false);
    if (sponsor.contracted) ShowSponsor(row, sponsor, row.isMain);
  }
}

void UISponsorsManager::ScoutSponsors(UISponsorRow& row) {
  _inScoutMode = true;
  // The slot's ID has to be saved before the rows are refilled, because ShowOffer overwrites
  // resourceID with the offer's ID and SignSponsor still needs to know the slot.
  _scoutingForID = row.resourceID;
  if (!FindSponsor(row.resourceID)) return;
  _scoutingMain = row.isMain;
  const std::span<SponsorResource* const> offers = ManagementData::Sponsors().InterestedSponsors(_scoutingMain);
  // The routine fills the rows over time, so it gets its own copy of the pointers and does not
  // depend on the span. The main flag is captured by value for the same reason: a later scouting
  // cannot change it halfway through a fill.
  const std::vector<SponsorResource*> list(offers.begin(), offers.end());
  // Without any offer, the first row says so.
  StartRoutine(FillRowsStepwise(
      &row0->GetObject(), static_cast<int>(list.size()), [list](int i) { return i == 0 || list[i]->includeOffer; },
      Bind([this, list, isMain = _scoutingMain](Object& shown, int i) {
        ShowOffer(*shown.Get<UISponsorRow>(), *list[i], isMain);
      }),
      0));
}

void UISponsorsManager::ShowOffer(UISponsorRow& row, const SponsorResource& offer, bool isMain) const {
  row.resourceID = offer.GetResourceID();
  row.isMain = isMain;
  // Reached for the first row, which the filter in ScoutSponsors lets through even when its offer
  // is not included. The row then serves as a notice, so the texts and parts left from its earlier
  // use are cleared or hidden.
  if (!offer.includeOffer) {
    row.txtSponsorType->SetText(Translate("No Offers Available"));
    row.rootInfo->Show(false);
    row.rootAvailable->Show(false);
    row.rootButtons->Show(false);
    row.txtName->SetText("");
    row.txtPeriod->SetText("");
    row.txtIncome->SetText("");
    row.rootGoals->Show(false);
    return;
  }
  // Only main or secondary matters for the label, so 1 stands for either secondary slot.
  row.txtSponsorType->SetText(GetTypeLabel(isMain ? 0 : 1));
  row.rootInfo->Show(true);
  row.rootButtons->Show(true);
  row.rootAvailable->Show(false);
  ShowSponsor(row, offer, isMain);
}

void UISponsorsManager::SignSponsor(UISponsorRow& row) {
  const SponsorResource* offer = FindSponsor(row.resourceID);
  SponsorResource* slot = FindSponsor(_scoutingForID);
  if (!offer || !slot) return;
  slot->Assign(*offer);
  // Set after Assign, so the slot ends up contracted whatever Assign copied from the offer. The
  // offer is not read again once the interested list is cleared below.
  slot->contracted = true;
  ManagementData::Sponsors().ClearInterestedList();
  if (CareerHub* hub = Find<CareerHub>()) {
    hub->ActivateUI(&GetObject());
    hub->MarkForCache();
  }
  // The remembered slot decides which event is sent. The values come from the slot after Assign,
  // so they are those of the contract just signed.
  if (_scoutingForID == "MainSponsor") {
    EventTracking::NotifySignMainSponsorship(slot->bonusSeasonObjective, slot->bonusRaceObjective,
                                             static_cast<float>(slot->bonusSeason),
                                             static_cast<float>(slot->bonusRace));
  } else {
    EventTracking::NotifySignSecondarySponsorship(static_cast<int>(slot->GetRemainingTurns()), slot->GetUnitAmount());
  }
}

void UISponsorsManager::OnCancel() {
  if (!_inScoutMode) return;
  if (CareerHub* hub = Find<CareerHub>()) hub->OverrideNextView(&GetObject());
  _inScoutMode = false;
}

}  // namespace pitwall
