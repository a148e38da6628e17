#pragma once

#include <array>
#include <deque>
#include <functional>
#include <string>

#include "engine/ui/button.h"
#include "race/sim/race_partners.h"
#include "uikit/ui_bind_icon.h"

namespace pitwall {

class RaceAudioManager;
class RaceManager;
class RacingAI;

/// The ticker of race news, one line at a time, and the two radio slots in which the player's drivers report and ask
/// for stops. Each message runs as its own routine; a slot's answer goes to the car whose message it shows.
class UIMessageManager : public Component, public RaceMessages {
 public:
  static constexpr float MESSAGE_TM = 8;
  /// Real seconds that a radio message stays, and that are added to the wait for a busy slot.
  static constexpr float kRadioSeconds = 16;
  static constexpr float kTakeOverDelay = 0.5f;
  static constexpr float kFadeSpeed = 1.6f;
  static constexpr int kNoTires = -1;

  static void Describe(TypeInfo& type);

  Ref<Object> messageRoot;
  Ref<Text> txtMessage;
  Ref<Object> driverCommsRoot1, driverCommsRoot2;
  Ref<UIBindIcon> imgDriverIcon1, imgDriverIcon2;
  Ref<Text> txtDriverName1, txtDriverName2, txtDriverMessage1, txtDriverMessage2;
  Ref<Button> buttonConfirm1, buttonConfirm2, buttonCancel1, buttonCancel2;
  Ref<Object> rootTires1, rootTires2;

  bool raceMessageActive = false;
  std::deque<std::string> messages;

  // RaceMessages
  std::string FormatDriverName(const RacingAI& rai) const override;
  void ShowRaceMessage(std::string message) override { messages.push_back(std::move(message)); }
  void ShowDriverMessage(RacingAI& rai, std::string message, std::string confirmLabel, std::string cancelLabel,
                         std::function<void()> onConfirm, std::function<void()> onCancel, Color colorConfirm,
                         Color colorCancel) override;
  void ShowDriverPitMessage(RacingAI& rai, std::string message) override;
  void ShowIndicentMessages(RacingAI& rai1, RacingAI& rai2, int sev1, int sev2) override;

  void ClickConfirm(int slot);
  void ClickCancel(int slot);
  void ClickSoft(int slot) { ChooseTires(slot, 0); }
  void ClickHard(int slot) { ChooseTires(slot, 1); }
  void ClickWet(int slot) { ChooseTires(slot, 2); }

  /// Real seconds left on a slot, 0 when it is free; and the car whose message it shows.
  float SlotTime(int slot) const;
  RacingAI* SlotCar(int slot) const;

 private:
  /// What one radio slot shows, and the answer of the message in it.
  struct RadioSlot {
    Ref<Object> root;
    Ref<UIBindIcon> icon;
    Ref<Text> name, message;
    Ref<Button> confirm, cancel;
    Ref<Object> tires;
    float time = 0;
    /// Counts the messages that have taken the slot, so a routine knows whether the slot is still its own.
    int owner = 0;
    Ref<RacingAI> car;
    bool isPitRequest = false;
    bool answered = false;
    int tireChoice = kNoTires;
    std::function<void()> onConfirm, onCancel;
  };

  void Start() override;
  void Update() override;
  Routine ShowTicker();
  /// Waits for a slot and takes it for `car`; gives its index.
  Routine TakeSlot(RacingAI& car, int& taken);
  int ChooseSlot() const;
  void Fill(RadioSlot& slot, RacingAI& car, const std::string& message, const std::string& confirmLabel,
            const std::string& cancelLabel, Color colorConfirm, Color colorCancel);
  Routine RunMessage(Ref<RacingAI> car, std::string message, std::string confirmLabel, std::string cancelLabel,
                     std::function<void()> onConfirm, std::function<void()> onCancel, Color colorConfirm,
                     Color colorCancel);
  Routine RunPitRequest(Ref<RacingAI> car, std::string message);
  Routine CountDown(int index, int owner, std::function<bool()> lapses);
  void Release(int index, int owner);
  void ChooseTires(int slot, int tires);
  RadioSlot* SlotAt(int slot);
  void TriggerDelayedEvent(std::function<void()> act);
  Routine RunDelayed(std::function<void()> act);

  std::array<RadioSlot, 2> _slots;
  RaceManager* _manager = nullptr;
  RaceAudioManager* _audio = nullptr;
};

/// The buttons of one radio slot, which answer that slot of the message manager around it.
class UIRadioSlot : public Component {
 public:
  static void Describe(TypeInfo& type);

  int slot = 1;

  void ClickConfirm() { Answer(&UIMessageManager::ClickConfirm); }
  void ClickCancel() { Answer(&UIMessageManager::ClickCancel); }
  void ClickSoft() { Answer(&UIMessageManager::ClickSoft); }
  void ClickHard() { Answer(&UIMessageManager::ClickHard); }
  void ClickWet() { Answer(&UIMessageManager::ClickWet); }

 private:
  void Answer(void (UIMessageManager::*answer)(int)) const;
};

}  // namespace pitwall
