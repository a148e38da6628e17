/*
 * Fills the template rows next to row0 with the team's drivers or with scouted candidates, and
 * carries hiring, firing, training and seat changes straight into the career's driver resources. A
 * row holds a resource id rather than a driver, so the actions look the driver up again and give
 * up when none is found. A signing, a firing or a seat swap goes through MarkForCache and
 * PopulateList, which rebuilds the rows from the career. Update moves the trainings along
 * meanwhile. ScoutPlayer has to run before an offer to a candidate, as it stores the slot and seat
 * that HireOffer fills.
 */
#include "screens/management/ui_drivers_manager.h"

#include <array>

#include "career/bindings/ui_bind_car_performance.h"
#include "career/career.h"
#include "engine/assets/localisation.h"
#include "engine/core/strings.h"
#include "engine/scene/describe.h"
#include "engine/scene/world.h"
#include "framework/analytics/event_tracking.h"
#include "screens/management/contract_offer.h"
#include "screens/management/template_rows.h"
#include "uikit/amounts.h"
#include "uikit/career_hub.h"
#include "uikit/named_child.h"
#include "uikit/ui_bind_icon.h"

namespace pitwall {

namespace {

/// Where a skill's line keeps room for the training's timer.
constexpr std::string_view kTimerSlot = "timerSlot";

// Last parts of the skill ids, handed out in this order by ShowSkills: with the prefix
// "DriverScout1" the first bound line gets "DriverScout1.Speed". A new order changes which line
// shows which skill.
constexpr std::array<const char*, 5> kSkills{"Speed", "Overtaking", "Start", "Smoothness", "Reliability"};
constexpr float kSalarySpread = 0.2f;
constexpr float kScoutStepSeconds = 0.25f;
constexpr int kCandidateBlockTurns = 2;

// Null both for an id that finds nothing and for a resource of another type, so one test covers
// both cases.
DriverResource* FindDriver(std::string_view id) {
  return dynamic_cast<DriverResource*>(AbstractResource::FindResource(id));
}

void MarkForCache() {
  if (CareerHub* hub = Find<CareerHub>()) hub->MarkForCache();
}

}  // namespace

void UIDriversManager::Describe(TypeInfo& type) {
  type.Field("row0", &UIDriversManager::row0);
  type.Field("noticeFinance", &UIDriversManager::noticeFinance);
  type.Action("ScoutPlayer", &UIDriversManager::ScoutPlayer);
  type.Action("HireOpen", &UIDriversManager::HireOpen);
  type.Action("HireOffer", &UIDriversManager::HireOffer);
  type.Action("HireCancel", &UIDriversManager::HireCancel);
  type.Action("FireOpen", &UIDriversManager::FireOpen);
  type.Action("FireConfirm", &UIDriversManager::FireConfirm);
  type.Action("FireCancel", &UIDriversManager::FireCancel);
  type.Action("TrainingOpen", &UIDriversManager::TrainingOpen);
  type.Action("TrainingCancel", &UIDriversManager::TrainingCancel);
  type.Action("TrainingConfirm", &UIDriversManager::TrainingConfirm);
  type.Action("SwapOpen", &UIDriversManager::SwapOpen);
  type.Action("OnConfirm", &UIDriversManager::OnConfirm);
  type.Action("OnCancel", &UIDriversManager::OnCancel);
  type.Action("OnHurry", &UIDriversManager::OnHurry);
}

// Drops whatever mode the view was left in, so that it opens on the team's own drivers.
// _swapSource can stay as it is, because SwapOpen sets it again before reading it.
void UIDriversManager::OnEnable() {
  _inScoutMode = false;
  _inSwapMode = false;
  _inTrainingMode = false;
  if (noticeFinance) noticeFinance->SetActive(false);
  PopulateList();
}

// The notice is worked out anew on each update, so it follows the finances while candidates are
// shown and goes out when scouting ends.
void UIDriversManager::Update() {
  if (noticeFinance) noticeFinance->SetActive(_inScoutMode && ManagementData::Currencies().AreFinancesBad());
  UpdateTrainingUI();
}

// An insertion sort: a seated driver goes in front of the first entry that has a higher seat or
// none, the others are appended. Seats 1, none, 0 build up as [1], [1, none], [0, 1, none]. Equal
// seats keep their input order, because the search stops only at a strictly higher one.
std::vector<DriverResource*> UIDriversManager::SortDrivers(std::span<DriverResource* const> drivers) {
  std::vector<DriverResource*> order;
  for (DriverResource* driver : drivers) {
    if (driver->seat == DriverResource::kNoSeat) {
      order.push_back(driver);
      continue;
    }
    const auto before = std::ranges::find_if(order, [driver](const DriverResource* listed) {
      return listed->seat > driver->seat || listed->seat == DriverResource::kNoSeat;
    });
    order.insert(before, driver);
  }
  return order;
}

void UIDriversManager::ClearList() const { ClearTemplateRows(row0->GetObject()); }

// A child without a binding uses up no skill name, so it does not shift the lines after it. Bound
// children past the last name keep the id they had.
void UIDriversManager::ShowSkills(UIDriverRow& row, const std::string& prefix) const {
  std::size_t next = 0;
  for (Object* child : row.rootSkills->GetObject().Children()) {
    auto* binding = child->Get<UIBindCarPerformance>();
    if (!binding || next == kSkills.size()) continue;
    binding->resourceID = prefix + "." + kSkills[next++];
  }
}

// An icon id of 0 stands for no portrait and clears the icon, or the row would go on showing the
// driver it held before.
void UIDriversManager::ShowPortrait(UIDriverRow& row, const DriverResource& driver) const {
  auto* icon = row.imgIcon ? row.imgIcon->GetObject().Get<UIBindIcon>() : nullptr;
  if (!icon) return;
  if (driver.iconID == 0) return icon->ClearIcon();
  icon->SetIcon(driver.iconID);
  icon->SetTeamStyle(ManagementData::Player().teamColor);
}

void UIDriversManager::PopulateList() {
  ClearList();
  const std::vector<DriverResource*> order = SortDrivers(ManagementData::Drivers().GetDrivers());
  const std::int64_t turn = ManagementData::Season().GetCurrentTurn();
  for (int i = 0; i < std::ssize(order); ++i) {
    const DriverResource& driver = *order[i];
    UIDriverRow& row = *TemplateRow(row0->GetObject(), i).Get<UIDriverRow>();
    row.resourceID = driver.GetResourceID();
    // Marks the row as one of the team's own. A 0 left over from a scouting list would otherwise
    // look like the first candidate to HireOffer.
    row.listIndex = -1;
    // Numbered by place in the sorted list, not by the seat value: places 0 and 1 are drivers 1
    // and 2, the rest are reserves. A vacant slot is labelled the same way.
    row.txtNR->SetText(i < 2 ? fmt::format("{} {}.", ToUpper(Translate("Driver")), i + 1)
                             : ToUpper(Translate("Reserve")));
    row.rootContractOffer->Show(false);
    row.rootSwapMode->Show(false);
    row.rootFireMode->Show(false);
    row.rootDriverButtons->Show(true);
    EnableTrainingPickers(row, false);
    ShowSkills(row, driver.GetResourceID());

    const bool vacant = driver.seat < 0;
    row.rootDriverInfo->Show(!vacant);
    row.rootVacancy->Show(vacant);
    row.rootPurchaseTraining->resourceID = vacant ? "" : "Training." + driver.GetResourceID();
    row.rootPurchaseTraining->SetEventObject(&GetObject());
    // The icon is cleared by hand because a vacant slot skips the ShowPortrait call at the end of
    // the loop.
    if (vacant) {
      if (auto* icon = row.imgIcon->GetObject().Get<UIBindIcon>()) icon->ClearIcon();
      continue;
    }
    row.txtAge->SetText(std::to_string(driver.age));
    row.txtName->SetText(driver.name);
    row.txtContract->SetText(RemainingRacesText(driver.GetRemainingTurns()));
    row.txtSalary->SetText(FormatCash(driver.GetExpenses()));
    // ShowCandidate hides these three buttons, and an open offer or firing hides the skills; a row
    // that has been through either gets them back here.
    row.rootSkills->Show(true);
    row.buttonPromote->Show(true);
    row.buttonFire->Show(true);
    row.buttonTraining->Show(true);
    row.txtPromote->SetText(ToUpper(Translate("SWAP")));
    row.txtTrainig->SetText(ToUpper(Translate("TRAINING")));
    ShowRenewButton(*row.buttonRenew, *row.txtRenew, GetRenewState(driver, turn));
    ShowPortrait(row, driver);
  }
}

void UIDriversManager::ScoutPlayer(UIDriverRow& row) {
  _inScoutMode = true;
  // Stored before the candidates arrive, because they are written into these same rows and
  // row.resourceID will then name one of them.
  _scoutingForID = row.resourceID;
  // Works as a seat number because the parent holds nothing but rows. It may leave a gap that
  // NormalizeSeats closes: with one seated driver, the vacant row at index 2 gives seat 2, which
  // ends up as 1.
  _scoutingForSeat = row.GetObject().SiblingIndex();
  const std::span<DriverResource* const> candidates = ManagementData::Drivers().ScoutDrivers();
  // The flags are captured by value since the routine fills the rows step by step and can outlive
  // this call; a reference to the local vector would dangle.
  std::vector<bool> offered;
  for (const DriverResource* candidate : candidates) offered.push_back(candidate->includeOffer);
  StartRoutine(FillRowsStepwise(
      &row0->GetObject(), static_cast<int>(candidates.size()), [offered](int i) { return offered[i]; },
      Bind([this](Object& row, int i) { ShowCandidate(*row.Get<UIDriverRow>(), i); }), kScoutStepSeconds));
}

// Sets every part of the row afresh, as it may have shown a team driver with an offer, swap or
// firing open. Candidates are found by number, index 0 being "DriverScout1", so the ids have to
// run in the order of the scouting list.
void UIDriversManager::ShowCandidate(UIDriverRow& row, int i) const {
  const DriverResource& candidate = *FindDriver(fmt::format("DriverScout{}", i + 1));
  row.listIndex = i;
  row.resourceID = candidate.GetResourceID();
  row.rootDriverInfo->Show(true);
  row.rootVacancy->Show(false);
  row.rootSwapMode->Show(false);
  row.rootFireMode->Show(false);
  row.rootContractOffer->Show(false);
  row.rootDriverButtons->Show(true);
  row.rootPurchaseTraining->resourceID.clear();
  row.txtNR->SetText("");
  row.txtAge->SetText(std::to_string(candidate.age));
  row.txtName->SetText(candidate.name);
  row.txtContract->SetText("-");
  row.txtSalary->SetText(FormatCash(candidate.GetExpenses()));
  row.rootSkills->Show(true);
  row.buttonPromote->Show(false);
  row.buttonFire->Show(false);
  row.buttonTraining->Show(false);
  EnableTrainingPickers(row, false);
  ShowPortrait(row, candidate);
  // The block ends on the stored turn itself: blocked until 12, a candidate listens again in turn
  // 12.
  const bool listens = ManagementData::Season().GetCurrentTurn() >= candidate.offerBlockedUntil;
  ShowHireButton(*row.buttonRenew, *row.txtRenew, listens, false);
  ShowSkills(row, fmt::format("DriverScout{}", i + 1));
}

// The offer takes the place of the skills and the buttons. CloseOffer is the exact reverse, so a
// part hidden here must be shown again there.
void UIDriversManager::HireOpen(UIDriverRow& row) {
  const DriverResource* driver = FindDriver(row.resourceID);
  if (!driver) return;
  OpenOffer(*row.salaryContractUI, *row.periodContractUI, driver->GetSalaryIndication(), kSalarySpread);
  row.rootContractOffer->Show(true);
  row.rootSkills->Show(false);
  row.rootDriverButtons->Show(false);
}

void UIDriversManager::CloseOffer(UIDriverRow& row) const {
  row.rootContractOffer->Show(false);
  row.rootSkills->Show(true);
  row.rootDriverButtons->Show(true);
}

void UIDriversManager::HireCancel(UIDriverRow& row) { CloseOffer(row); }

// Handles signings and renewals alike, a missing seat being the sign of a candidate. A refusal
// blocks further offers for a while and leaves the contract as it was. An accepted offer writes
// the terms to the driver and, for a candidate, hands him over to the slot that ScoutPlayer
// stored.
void UIDriversManager::HireOffer(UIDriverRow& row) {
  DriverResource* driver = FindDriver(row.resourceID);
  if (!driver) return;
  const int salary = row.salaryContractUI->GetSelectedValue();
  const int option = row.salaryContractUI->GetSelected();
  const int period = row.periodContractUI->GetSelectedValue();
  const int indication = static_cast<int>(driver->GetSalaryIndication());
  const std::int64_t turn = ManagementData::Season().GetCurrentTurn();
  const bool candidate = driver->seat == DriverResource::kNoSeat;
  // Only the first candidate of a scouting list takes any offer; a row of the team's own never does.
  const bool exempt = candidate && row.listIndex == 0;

  // An offer above the indication is accepted without a roll, since the && chain stops before
  // RollOffer. At or below it, RefusesOffer decides.
  if (!exempt && salary <= indication && RefusesOffer(salary, indication, RollOffer())) {
    ShowRenewButton(*row.buttonRenew, *row.txtRenew, RenewState::NotInterested);
    // Refused in turn 10, a candidate who was offered less than his indication is blocked until
    // turn 12. One refused at exactly the indication, or a driver of the team, is blocked until
    // 11.
    driver->offerBlockedUntil = turn + (candidate && salary < indication ? kCandidateBlockTurns : 1);
    EventTracking::NotifySignDriverRefused(static_cast<float>(salary), option, period);
    CloseOffer(row);
    MarkForCache();
    return;
  }

  // The terms are set before Assign so that the slot takes them over along with the candidate.
  driver->SetExpiresInTurn(turn + period);
  driver->SetUnitAmount(static_cast<float>(salary));
  if (candidate) {
    if (DriverResource* slot = FindDriver(_scoutingForID)) {
      slot->Assign(*driver);
      // Set after Assign, because the candidate's own seat is kNoSeat and the slot must end up
      // with the stored one.
      slot->seat = _scoutingForSeat;
    }
    NormalizeSeats();
    // Must follow Assign, which still reads the candidate; nothing below uses the driver pointer
    // again.
    ManagementData::Drivers().ClearScoutList();
    if (CareerHub* hub = Find<CareerHub>()) hub->ActivateUI(&GetObject());
  } else {
    row.buttonRenew->Show(false);
  }
  EventTracking::NotifySignDriver(static_cast<float>(salary), option, period);
  CloseOffer(row);
  MarkForCache();
  PopulateList();
}

// Shows the price only. Nothing is paid or changed until FireConfirm.
void UIDriversManager::FireOpen(UIDriverRow& row) {
  const DriverResource* driver = FindDriver(row.resourceID);
  if (!driver) return;
  ShowFirePenalty(*row.txtFirePenaltyLabel, *row.txtFirePenaltyAmount, driver->GetEarlyReleasePenalty());
  row.rootSkills->Show(false);
  row.rootDriverButtons->Show(false);
  row.rootFireMode->Show(true);
}

void UIDriversManager::FireCancel(UIDriverRow& row) {
  row.rootFireMode->Show(false);
  row.rootSkills->Show(true);
  row.rootDriverButtons->Show(true);
}

// The resource is the slot itself, so firing does not remove it: it loses its seat, contract end
// and running training, and stays in the list as a vacancy that a later signing can fill. The
// penalty is settled first, while the contract is still in place.
void UIDriversManager::FireConfirm(UIDriverRow& row) {
  DriverResource* driver = FindDriver(row.resourceID);
  if (!driver) return;
  const int penalty = PayReleasePenalty(*driver);
  driver->seat = DriverResource::kNoSeat;
  driver->ClearExpires();
  if (driver->GetTrainingProgress().IsRunning()) driver->GetTrainingProgress().GetTimer().Clear();
  driver->MarkAsNew(false);
  driver->ConfigAlerted(false);
  NormalizeSeats();
  FireCancel(row);
  MarkForCache();
  EventTracking::NotifyFireDriver(driver->GetResourceID(), static_cast<float>(penalty));
  PopulateList();
}

// Renumbers the taken seats from 0 without gaps and keeps their order. When the driver in seat 0
// of 0, 1, 2 is fired, 1 and 2 become 0 and 1, so the reserve moves up to a race seat. The loop
// runs over the sorted copy, so changing seats on the way does not disturb it.
void UIDriversManager::NormalizeSeats() {
  int seat = 0;
  for (DriverResource* driver : SortDrivers(ManagementData::Drivers().GetDrivers())) {
    if (driver->seat != DriverResource::kNoSeat) driver->seat = seat++;
  }
}

// Takes the last child of a skill's line to be its picker, so nothing may be placed after it
// there. Lines without children are passed over.
void UIDriversManager::EnableTrainingPickers(UIDriverRow& row, bool on) const {
  for (Object* skill : row.rootSkills->GetObject().Children()) {
    if (!skill->Children().empty()) skill->Children().back()->SetActive(on);
  }
  row.txtTrainig->SetText(ToUpper(Translate(on ? "CANCEL" : "TRAINING")));
}

// One button opens and cancels: pressed twice on a row, it first shows the pickers with the label
// CANCEL, then hides them again.
void UIDriversManager::TrainingOpen(UIDriverRow& row) {
  _inTrainingMode = !_inTrainingMode;
  EnableTrainingPickers(row, _inTrainingMode);
}

void UIDriversManager::TrainingCancel(UIDriverRow& row) {
  EnableTrainingPickers(row, false);
  _inTrainingMode = false;
}

void UIDriversManager::TrainingConfirm(UIDriverRow& row) {
  TrainingCancel(row);
  DriverResource* driver = FindDriver(row.resourceID);
  if (!driver) return;
  // Has to be built just like the ids in ShowSkills, for example the driver's id plus ".Speed".
  // UpdateTrainingRowUI finds the skill to raise by it, and PlaceTrainingTimer compares it with
  // each line's binding.
  driver->currentTrainingID = driver->GetResourceID() + "." + row.GetPendingTrainingID();
  driver->RandomizeTrainigTime();
  driver->GetTrainingProgress().Purchase();
  MarkForCache();
  EventTracking::NotifyTrainDriver(driver->GetResourceID(), row.GetPendingTrainingID());
}

// Candidates' rows are visited too while scouting, since their ids also lead to a driver.
void UIDriversManager::UpdateTrainingUI() {
  for (UIDriverRow* row : TemplateRows<UIDriverRow>(row0->GetObject())) {
    if (DriverResource* driver = FindDriver(row->resourceID)) UpdateTrainingRowUI(*row, *driver);
  }
}

// A training that no longer runs but is marked as new has ended without its gain being added yet.
// While it runs, only the timer and the buttons are looked after.
void UIDriversManager::UpdateTrainingRowUI(UIDriverRow& row, DriverResource& driver) {
  TimedResource& training = driver.GetTrainingProgress();
  const bool running = training.IsRunning();
  row.rootPurchaseTraining->GetObject().SetActive(running);
  // One training at a time: while one is under way, its hurry button stands in for the training button.
  if (driver.seat != DriverResource::kNoSeat) row.buttonTraining->Show(!running);
  PlaceTrainingTimer(row, running ? driver.currentTrainingID : "");
  if (running) return;
  if (!training.IsMarkedAsNew()) return;

  // Cleared before the gain is added, so that it counts once although this runs on every update.
  training.MarkAsNew(false);
  if (auto* skill = dynamic_cast<PerformanceResource*>(AbstractResource::FindResource(driver.currentTrainingID))) {
    const float growth = driver.GetTrainingGrowth(skill->GetUnitAmount());
    skill->IncreaseUnitAmount(growth);
    skill->markChange = growth;
  }
  MarkForCache();
}

// The timer of a training stands at the end of the trained skill's line, in the room that its bar leaves for it.
void UIDriversManager::PlaceTrainingTimer(UIDriverRow& row, std::string_view trainedSkill) const {
  const Widget* slot = nullptr;
  for (const Object* child : row.rootSkills->GetObject().Children()) {
    const auto* binding = child->Get<UIBindCarPerformance>();
    Widget* room = NamedChild<Widget>(*child, kTimerSlot);
    if (!binding || !room) continue;
    const bool trained = !trainedSkill.empty() && binding->resourceID == trainedSkill;
    // Checked first because this runs on every update, while Show is needed only when the state
    // changes.
    if (room->GetObject().IsActive() != trained) room->Show(trained);
    if (trained) slot = room;
  }
  Widget* timer = row.rootPurchaseTraining->GetRootTimeUI();
  // Without a trained line there is no place to go to, and with the skills hidden by an offer or a
  // firing the timer stays where it was.
  if (!timer || !slot || !row.rootSkills->GetObject().IsActive()) return;
  // The timer moves by the gap between the two centres, converted by the inverse of its axes.
  // Where these scale by 2, a gap of 10 on the canvas changes the offset by 5.
  const Rect target = slot->Bounds();
  const Rect placed = timer->Bounds();
  // Bounds are the canvas's units; the offset is the parent's.
  const Vec2 offset = timer->offset + glm::inverse(timer->Placed().axes) * (target.Centre() - placed.Centre());
  // Tiny differences are ignored, so rounding does not rewrite the offset on every update.
  if (glm::distance(offset, timer->offset) > 0.01f) timer->offset = offset;
}

// Takes two presses. The first stores the row and turns all rows into swap targets; the second
// exchanges the seats, or merely cancels when it lands on the same row.
void UIDriversManager::SwapOpen(UIDriverRow& row) {
  if (!_inSwapMode) {
    row.txtPromote->SetText(ToUpper(Translate("CANCEL")));
    _swapSource = &row;
    ClearUIRowsForSwap(true);
    _inSwapMode = true;
    return;
  }
  if (_swapSource.Get() != &row) {
    DriverResource* source = _swapSource ? FindDriver(_swapSource->resourceID) : nullptr;
    DriverResource* target = FindDriver(row.resourceID);
    // Seats 0 and 2 change hands, say, and PopulateList then sorts the former reserve to the top.
    // The same seat numbers remain in use, so no renumbering is needed.
    if (source && target) std::swap(source->seat, target->seat);
    MarkForCache();
    PopulateList();
  }
  row.txtPromote->SetText(ToUpper(Translate("SWAP")));
  ClearUIRowsForSwap(false);
  _inSwapMode = false;
}

// Needs _swapSource to be set already, because the source row's label differs from the others.
// CloseOffer comes first as it shows the driver buttons, which swap mode then hides.
void UIDriversManager::ClearUIRowsForSwap(bool on) {
  for (UIDriverRow* row : TemplateRows<UIDriverRow>(row0->GetObject())) {
    CloseOffer(*row);
    row->rootSwapMode->Show(on);
    row->rootDriverButtons->Show(!on);
    if (row->txtSwapTarget)
      row->txtSwapTarget->SetText(ToUpper(Translate(row == _swapSource.Get() ? "CANCEL" : "SWAP")));
  }
}

// Leaving the candidates names this same view as the next one, which leads back to the team's
// list. With the mode cleared, a second cancel is left to run its normal course.
void UIDriversManager::OnCancel() {
  if (!_inScoutMode) return;
  if (CareerHub* hub = Find<CareerHub>()) hub->OverrideNextView(&GetObject());
  _inScoutMode = false;
}

// For a training, this mark is what UpdateTrainingRowUI looks for: the gain is added on the first
// update that finds it marked and no longer running.
void UIDriversManager::OnHurry(std::string resID) {
  if (AbstractResource* resource = AbstractResource::FindResource(resID)) resource->MarkAsNew(true);
}

}  // namespace pitwall
