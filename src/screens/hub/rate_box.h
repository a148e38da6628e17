#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/text.h"

namespace pitwall {

/// Asks whether the player would rate the game in the store, when the player has closed a reward (the message
/// "AskForRating") and the hub is idle again. It asks first after a few races, again some races after "later", and
/// never again after a rating or "no". Without a store address ("rateURL") it never asks. It is a popup of the hub;
/// closed any other way, it counts as "later".
class RateBox : public Component {
 public:
  static void Describe(TypeInfo& type);

  static constexpr int kFirstAskAfterRaces = 3;
  static constexpr int kRacesAfterPostponing = 5;

  Ref<Object> dialog;
  Ref<Text> txtTitle;
  Ref<Text> txtMessage;
  Ref<Text> txtRate;
  Ref<Text> txtPostpone;
  Ref<Text> txtReject;

  void SetTexts(const std::string& title, const std::string& message, const std::string& rate,
                const std::string& postpone, const std::string& reject);
  /// Whether it would ask now, the hub permitting.
  static bool IsDue();

  /// Asks on the next idle frame of the hub, if it is due then.
  void AskForRating() { _askedFor = true; }
  void ClickRate();
  void ClickPostpone() { Answer(false); }
  void ClickReject() { Answer(true); }

 private:
  void Update() override;
  void Answer(bool never);

  bool _asking = false;
  bool _askedFor = false;
};

/// Gives the rate dialog on its object the texts of the player's language.
class TranslateRateBox : public Component {
 private:
  void OnCreate() override;
};

}  // namespace pitwall
