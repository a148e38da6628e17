/*
 * Shows race news in a ticker and driver messages in two radio slots, and carries the player's
 * answers back to the cars. News waits in a queue that Update empties through one ticker routine
 * at a time. A driver message starts a routine that takes a slot, fills it, counts its time down
 * and releases it. Clicks never end such a routine directly: they write the answer into the slot
 * and set its time to 0, which the routine notices on its next pass. The owner number tells a
 * routine whether the slot is still its own.
 */
#include "race/view/radio.h"

#include <fmt/format.h>

#include "engine/assets/localisation.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/scene/describe.h"
#include "engine/scene/world.h"
#include "race/sim/car/racing_ai.h"
#include "race/sim/race_manager.h"
#include "race/sim/racing_team.h"
#include "race/view/race_audio.h"
#include "uikit/ui_util.h"

namespace pitwall {
namespace {

/// Upper case, with the colour markup left as the text engine reads it.
std::string UpperText(std::string_view text) {
  // Each pass upper-cases the text before the next tag and copies the tag as it stands. A tag that
  // is never closed copies the rest unchanged and ends the loop. Text that went through once comes
  // out the same again, so ShowIndicentMessages and ShowTicker may both convert it.
  std::string result;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t open = text.find('<', at);
    result += ToUpper(text.substr(at, open == text.npos ? text.npos : open - at));
    if (open == text.npos) break;
    const std::size_t close = text.find('>', open);
    result += text.substr(open, close == text.npos ? text.npos : close + 1 - open);
    at = close == text.npos ? text.size() : close + 1;
  }
  return result;
}

// An empty label hides the button, which is how a message offers one answer instead of two. The
// slot's buttons are reused, so fill, fillTo and text colour are all set anew for each message.
void SetLabel(Button* button, const std::string& label, Color color) {
  if (!button) return;
  button->Show(!label.empty());
  button->SetText(label);
  button->fill = color;
  button->fillTo.reset();
  button->color = UIUtil::black;
}

}  // namespace

void UIMessageManager::Describe(TypeInfo& type) {
  type.Field("messageRoot", &UIMessageManager::messageRoot);
  type.Field("txtMessage", &UIMessageManager::txtMessage);
  type.Field("driverCommsRoot1", &UIMessageManager::driverCommsRoot1);
  type.Field("imgDriverIcon1", &UIMessageManager::imgDriverIcon1);
  type.Field("txtDriverName1", &UIMessageManager::txtDriverName1);
  type.Field("txtDriverMessage1", &UIMessageManager::txtDriverMessage1);
  type.Field("buttonConfirm1", &UIMessageManager::buttonConfirm1);
  type.Field("buttonCancel1", &UIMessageManager::buttonCancel1);
  type.Field("rootTires1", &UIMessageManager::rootTires1);
  type.Field("driverCommsRoot2", &UIMessageManager::driverCommsRoot2);
  type.Field("imgDriverIcon2", &UIMessageManager::imgDriverIcon2);
  type.Field("txtDriverName2", &UIMessageManager::txtDriverName2);
  type.Field("txtDriverMessage2", &UIMessageManager::txtDriverMessage2);
  type.Field("buttonConfirm2", &UIMessageManager::buttonConfirm2);
  type.Field("buttonCancel2", &UIMessageManager::buttonCancel2);
  type.Field("rootTires2", &UIMessageManager::rootTires2);
  type.Action("ClickConfirm", &UIMessageManager::ClickConfirm);
  type.Action("ClickCancel", &UIMessageManager::ClickCancel);
  type.Action("ClickSoft", &UIMessageManager::ClickSoft);
  type.Action("ClickHard", &UIMessageManager::ClickHard);
  type.Action("ClickWet", &UIMessageManager::ClickWet);
}

// Gathers the separately bound fields into the two slots, so that the rest of the code can work by
// index. The roots start hidden; Update takes an inactive messageRoot as the sign that the ticker
// is free.
void UIMessageManager::Start() {
  _manager = GetObject().GetInParents<RaceManager>();
  _audio = Find<RaceAudioManager>();
  _slots[0].root = driverCommsRoot1;
  _slots[0].icon = imgDriverIcon1;
  _slots[0].name = txtDriverName1;
  _slots[0].message = txtDriverMessage1;
  _slots[0].confirm = buttonConfirm1;
  _slots[0].cancel = buttonCancel1;
  _slots[0].tires = rootTires1;
  _slots[1].root = driverCommsRoot2;
  _slots[1].icon = imgDriverIcon2;
  _slots[1].name = txtDriverName2;
  _slots[1].message = txtDriverMessage2;
  _slots[1].confirm = buttonConfirm2;
  _slots[1].cancel = buttonCancel2;
  _slots[1].tires = rootTires2;
  for (Object* root : {messageRoot.Get(), driverCommsRoot1.Get(), driverCommsRoot2.Get()}) {
    if (root) root->SetActive(false);
  }
}

std::string UIMessageManager::FormatDriverName(const RacingAI& rai) const {
  // Skips the first character, since the format below writes its own #, and keeps six digits:
  // "#ff8800ff" would give "ff8800".
  const std::string hex = UIUtil::GetColorForCarStyleTextDarkBG(rai.style_body).ToHex().substr(1, 6);
  return fmt::format("<color=#{}>{} [{}]</color>", ToUpper(hex), rai.Driver().driverNameShort, rai.racePosition);
}

// ---- Ticker

void UIMessageManager::Update() {
  // ShowTicker uses messageRoot without a test and relies on the one made here. The flag and the
  // inactive root together keep a second ticker routine from starting while one runs.
  if (!messages.empty() && messageRoot && !messageRoot->IsActive() && !raceMessageActive) StartRoutine(ShowTicker());
}

Routine UIMessageManager::ShowTicker() {
  raceMessageActive = true;
  Widget* strip = messageRoot->Get<Widget>();
  if (txtMessage) txtMessage->SetText(UpperText(messages.front()));
  messages.pop_front();
  float alpha = 0;
  if (strip) strip->opacity = alpha;
  messageRoot->SetActive(true);
  // Opacity grows by 1.6 per real second, so the fade takes about 0.63 seconds; std::min stops it
  // at exactly 1. The fade out below mirrors this down to 0.
  while (alpha < 1) {
    co_await NextFrame();
    alpha = std::min(1.0f, alpha + kFadeSpeed * Time::RealDelta());
    if (strip) strip->opacity = alpha;
  }
  co_await Seconds(MESSAGE_TM);
  while (alpha > 0) {
    co_await NextFrame();
    alpha = std::max(0.0f, alpha - kFadeSpeed * Time::RealDelta());
    if (strip) strip->opacity = alpha;
  }
  raceMessageActive = false;
  messageRoot->SetActive(false);
}

// ---- Radio slots

int UIMessageManager::ChooseSlot() const { return _slots[0].time == 0 || _slots[0].time < _slots[1].time ? 0 : 1; }

// The result goes out through a reference, so the variable behind it must live until this routine
// ends; the callers keep it in their own routine and wait here.
Routine UIMessageManager::TakeSlot(RacingAI& car, int& taken) {
  const Ref<RacingAI> wanted = &car;
  // A slot that shows another message is never taken over: its answer belongs to that message's car.
  for (;;) {
    const int index = ChooseSlot();
    RadioSlot& slot = _slots[index];
    if (slot.time <= 0) {
      taken = index;
      // A new number makes the former routine's checks in CountDown and Release fail, so it can no
      // longer count down or hide this slot.
      ++slot.owner;
      slot.time = kRadioSeconds;
      slot.car = wanted;
      // Clears the previous message's answer. Callers must set their handlers and the pit flag
      // after this routine, or they would be wiped here.
      slot.isPitRequest = false;
      slot.answered = false;
      slot.tireChoice = kNoTires;
      slot.onConfirm = slot.onCancel = nullptr;
      co_return;
    }
    // With 10 and 4 seconds left this sleeps 4.5 real seconds and then chooses afresh, because by
    // then another waiting message may have the slot, or a pit request may have restarted its time
    // for the tyre choice.
    co_await RealSeconds(slot.time + kTakeOverDelay);
  }
}

void UIMessageManager::Fill(RadioSlot& slot, RacingAI& car, const std::string& message, const std::string& confirmLabel,
                            const std::string& cancelLabel, Color colorConfirm, Color colorCancel) {
  if (slot.name) slot.name->SetText(car.Driver().driverNameShort);
  if (slot.message) slot.message->SetText(message);
  SetLabel(slot.confirm, confirmLabel, colorConfirm);
  SetLabel(slot.cancel, cancelLabel, colorCancel);
  if (slot.icon) {
    slot.icon->SetIcon(car.Driver().driverIcon);
    slot.icon->SetTeamStyle(car.style_body);
  }
  // Release hides only the root, so an earlier pit request may have left its tyre buttons active
  // in this slot.
  if (slot.tires) slot.tires->SetActive(false);
  if (slot.root) slot.root->SetActive(true);
}

// Ends when the time runs out, a click sets it to 0, another message owns the slot, or lapses
// returns true. It doesn't report which, so callers look at the slot's flags afterwards. Real time
// is used, so the count does not follow the game speed. A null lapses means that only the slot
// itself can end the wait.
Routine UIMessageManager::CountDown(int index, int owner, std::function<bool()> lapses) {
  RadioSlot& slot = _slots[index];
  while (slot.owner == owner && slot.time > 0) {
    if (lapses && lapses()) co_return;
    slot.time -= Time::RealDelta();
    co_await NextFrame();
  }
}

void UIMessageManager::Release(int index, int owner) {
  RadioSlot& slot = _slots[index];
  // Without this test a routine that ends late would hide the message that has taken the slot
  // since.
  if (slot.owner != owner) return;
  if (slot.root) slot.root->SetActive(false);
  slot.time = 0;
  slot.car = nullptr;
}

void UIMessageManager::ShowDriverMessage(RacingAI& rai, std::string message, std::string confirmLabel,
                                         std::string cancelLabel, std::function<void()> onConfirm,
                                         std::function<void()> onCancel, Color colorConfirm, Color colorCancel) {
  if (_audio) _audio->OnDriverMessage(&rai);
  StartRoutine(RunMessage(&rai, std::move(message), std::move(confirmLabel), std::move(cancelLabel),
                          std::move(onConfirm), std::move(onCancel), colorConfirm, colorCancel));
}

Routine UIMessageManager::RunMessage(Ref<RacingAI> car, std::string message, std::string confirmLabel,
                                     std::string cancelLabel, std::function<void()> onConfirm,
                                     std::function<void()> onCancel, Color colorConfirm, Color colorCancel) {
  int index = 0;
  co_await TakeSlot(*car, index);
  if (!car) co_return;
  RadioSlot& slot = _slots[index];
  // Read after TakeSlot, which has just raised the number for this message.
  const int owner = slot.owner;
  slot.onConfirm = std::move(onConfirm);
  slot.onCancel = std::move(onCancel);
  Fill(slot, *car, message, confirmLabel, cancelLabel, colorConfirm, colorCancel);
  co_await CountDown(index, owner, nullptr);
  Release(index, owner);
}

void UIMessageManager::ShowDriverPitMessage(RacingAI& rai, std::string message) {
  if (_audio) _audio->OnDriverMessage(&rai);
  StartRoutine(RunPitRequest(&rai, std::move(message)));
}

// Asks in two stages: first whether to stop, then, in a race, which tyres to fit. The car gets its
// command only after a confirmed first stage and a valid tyre choice; silence at either stage
// means no stop.
Routine UIMessageManager::RunPitRequest(Ref<RacingAI> car, std::string message) {
  int index = 0;
  co_await TakeSlot(*car, index);
  if (!car) co_return;
  RadioSlot& slot = _slots[index];
  const int owner = slot.owner;
  slot.isPitRequest = true;
  Fill(slot, *car, message, Translate("PIT NOW"), Translate("STAY OUT"), UIUtil::green, UIUtil::yellow);
  // The request becomes pointless once the car is gone or already has a stop ordered, for instance
  // through another panel. The lambda holds its own reference to the car.
  const auto boundForPits = [car] { return !car || car->doPitstop; };
  co_await CountDown(index, owner, boundForPits);
  // Running out of time leaves answered false, and a cancel clears isPitRequest, so only a confirm
  // gets through.
  const bool pit = slot.owner == owner && slot.isPitRequest && slot.answered && !boundForPits();
  // In qualifying the tyre question is skipped and the car keeps its current tyre type.
  if (pit && _manager->InQualiMode()) {
    slot.tireChoice = car->GetCurrentTiresIndex();
  } else if (pit) {
    if (slot.confirm) slot.confirm->Show(false);
    if (slot.cancel) slot.cancel->Show(false);
    if (slot.tires) slot.tires->SetActive(true);
    if (slot.message) slot.message->SetText(Translate("WHAT TIRES?"));
    // The confirm click set the time to 0; without a new period the second countdown would end at
    // once.
    slot.time = kRadioSeconds;
    co_await CountDown(index, owner, boundForPits);
    // Drops a choice made just as the stop was ordered elsewhere, so that no second command
    // follows.
    if (boundForPits()) slot.tireChoice = kNoTires;
  }
  if (pit && slot.owner == owner && slot.tireChoice >= 0 && car) car->DoPitstopCommand(slot.tireChoice);
  Release(index, owner);
}

// ---- Answers

UIMessageManager::RadioSlot* UIMessageManager::SlotAt(int slot) {
  return slot == 1 || slot == 2 ? &_slots[slot - 1] : nullptr;
}

float UIMessageManager::SlotTime(int slot) const { return slot == 1 || slot == 2 ? _slots[slot - 1].time : 0; }

RacingAI* UIMessageManager::SlotCar(int slot) const {
  return (slot == 1 || slot == 2) && _slots[slot - 1].time > 0 ? _slots[slot - 1].car.Get() : nullptr;
}

// Slots are numbered from 1 here, and other numbers are ignored. A pit request is only marked as
// answered, because its own routine goes on to the tyre question; other messages run their
// handler.
void UIMessageManager::ClickConfirm(int slot) {
  RadioSlot* s = SlotAt(slot);
  if (!s) return;
  s->time = 0;
  s->answered = true;
  if (!s->isPitRequest) TriggerDelayedEvent(s->onConfirm);
}

void UIMessageManager::ClickCancel(int slot) {
  RadioSlot* s = SlotAt(slot);
  if (!s) return;
  s->time = 0;
  // Makes RunPitRequest treat the request as refused. It has no onCancel handler, so the call
  // below does nothing for it.
  s->isPitRequest = false;
  TriggerDelayedEvent(s->onCancel);
}

void UIMessageManager::ChooseTires(int slot, int tires) {
  RadioSlot* s = SlotAt(slot);
  if (!s) return;
  // Together with the zero time this ends the second countdown with a choice; if nobody clicks,
  // kNoTires stays and no command is sent.
  s->tireChoice = tires;
  s->time = 0;
}

// The routine gets its own copy of the handler, so it still runs when the slot is taken again and
// its handlers are cleared before the frame ends.
void UIMessageManager::TriggerDelayedEvent(std::function<void()> act) {
  if (act) StartRoutine(RunDelayed(std::move(act)));
}

Routine UIMessageManager::RunDelayed(std::function<void()> act) {
  co_await EndOfFrame();
  act();
}

void UIRadioSlot::Describe(TypeInfo& type) {
  type.Field("slot", &UIRadioSlot::slot);
  type.Action("ClickConfirm", &UIRadioSlot::ClickConfirm);
  type.Action("ClickCancel", &UIRadioSlot::ClickCancel);
  type.Action("ClickSoft", &UIRadioSlot::ClickSoft);
  type.Action("ClickHard", &UIRadioSlot::ClickHard);
  type.Action("ClickWet", &UIRadioSlot::ClickWet);
}

// Looks the manager up at each click and calls the given method with this slot's number; without a
// manager among the parents the click does nothing.
void UIRadioSlot::Answer(void (UIMessageManager::*answer)(int)) const {
  if (auto* manager = GetObject().GetInParents<UIMessageManager>()) (manager->*answer)(slot);
}

// ---- Contacts

void UIMessageManager::ShowIndicentMessages(RacingAI& rai1, RacingAI& rai2, int sev1, int sev2) {
  std::string text = Translate(sev1 > 0 || sev2 > 0 ? "CRASH INVOLVING" : "TOUCHE BETWEEN");
  text += fmt::format(" {} {} {}. ", FormatDriverName(rai1), Translate("ANDSYMBOL"), FormatDriverName(rai2));
  // Severities 0 and 0 report both cars fine, 2 and 0 name the first car as damaged, and 1 and 2
  // report damage to both.
  if (sev1 == 0 && sev2 == 0) {
    text += Translate("BOTH CARS SEEM OK.");
  } else if (sev1 == 0 || sev2 == 0) {
    text += FormatDriverName(sev1 > 0 ? rai1 : rai2) + " " + Translate("HAS TAKEN DAMAGE!");
  } else {
    text += Translate("BOTH CARS HAVE TAKEN DAMAGE!");
  }
  text = UpperText(text);
  const bool damage = sev1 > 0 || sev2 > 0;
  // Damage is always queued. A harmless touch is news only while the ticker is idle, so that minor
  // contacts don't pile up behind other lines.
  if (damage || (messages.empty() && !raceMessageActive)) ShowRaceMessage(text);
  for (auto [car, severity] : {std::pair{&rai1, sev1}, std::pair{&rai2, sev2}}) {
    const RacingTeam* team = car->Driver().team;
    // Only damaged cars of teams not run by the AI report by radio, and both may do so after one
    // contact.
    if (severity <= 0 || !team || team->aiTeam) continue;
    if (severity >= RacingAI::kCriticalDamage) {
      // The empty label hides the cancel button, and with null handlers OK merely clears the slot.
      ShowDriverMessage(*car, Translate("I GOT CRITICAL CAR DAMAGE. PITTING NOW!"), Translate("OK"), "", nullptr,
                        nullptr, UIUtil::green, UIUtil::yellow);
    } else {
      ShowDriverPitMessage(*car, Translate("I GOT CAR DAMAGE!"));
    }
  }
}

}  // namespace pitwall
