#pragma once

// What the simulation needs from outside. Components of the track scene implement these; a race runs without any.

#include <functional>
#include <span>
#include <string>

#include "engine/core/color.h"
#include "engine/core/result.h"

namespace pitwall {

class RacingAI;

/// Builds the field and takes the result.
class RaceOrganiser {
 public:
  virtual ~RaceOrganiser() = default;

  /// Creates the teams and cars, in the same order for qualifying and for the race.
  virtual Result<> OnInit() = 0;
  /// The winner comes first.
  virtual void OnRaceComplete(std::span<RacingAI* const> results) = 0;
  virtual void OnRaceQuit() = 0;
  virtual bool InTrackTestMode() const = 0;
};

/// Hears of the steps of a weekend. Every one on an active object is told, in creation order.
class RaceListener {
 public:
  virtual ~RaceListener() = default;

  /// At the end of the scene's first frame, one or the other.
  virtual void OnStartQualiSession() {}
  virtual void OnStartRaceSession() {}
  /// The player has started qualifying.
  virtual void OnFlybyDone() {}
  /// The player has started the race; the cars move off `RaceManager::kStartDelay` later.
  virtual void OnStartRace() {}
  /// The player has ended the race. `OnRaceLeft` follows.
  virtual void OnRaceCompleted() {}
  /// The weekend was completed, quit, or could not be held.
  virtual void OnRaceLeft() {}
};

/// The ticker and the drivers' radio. Texts arrive translated.
class RaceMessages {
 public:
  virtual ~RaceMessages() = default;

  virtual std::string FormatDriverName(const RacingAI& rai) const = 0;
  virtual void ShowRaceMessage(std::string message) = 0;
  /// An empty label means no button.
  virtual void ShowDriverMessage(RacingAI& rai, std::string message, std::string confirmLabel, std::string cancelLabel,
                                 std::function<void()> onConfirm, std::function<void()> onCancel, Color colorConfirm,
                                 Color colorCancel) = 0;
  /// The driver asks for a stop; `RacingAI::DoPitstopCommand` grants it.
  virtual void ShowDriverPitMessage(RacingAI& rai, std::string message) = 0;
  /// Two cars have touched. A severity is 0 for no damage, up to 3 for damage that ends the car's race.
  virtual void ShowIndicentMessages(RacingAI& rai1, RacingAI& rai2, int sev1, int sev2) = 0;
};

}  // namespace pitwall
