#pragma once

#include <string>
#include <vector>

namespace pitwall {

/// Something that a driver or a manager asks of the player.
struct TeamCommsMessage {
  static constexpr int kNobody = -1;

  /// No piece of advice is urgent yet.
  bool urgent = false;
  /// The speaker's name.
  std::string title;
  /// Seconds until the advice lapses; -1 for never.
  float timeRemaining = -1;
  std::string message;
  /// The speaker's slot among the drivers, or else the speaker's `ManagerType`.
  int driver = kNobody;
  int manager = kNobody;
};

/// What the team has to say about the career as it stands, the most pressing first.
std::vector<TeamCommsMessage> GatherTeamAdvice();

}  // namespace pitwall
