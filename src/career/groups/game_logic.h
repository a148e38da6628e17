#pragma once

namespace pitwall {

/// The hooks by which a data group takes part in the passing of turns. `ManagementData` says when each runs.
class IGameLogic {
 public:
  virtual ~IGameLogic() = default;

  virtual void OnGameStart() {}
  virtual void OnGameSeason() {}
  virtual void OnGameTurnFinalize() {}
  virtual void OnGameTurnCompleted() {}
  virtual void OnGameFrame() {}
};

}  // namespace pitwall
