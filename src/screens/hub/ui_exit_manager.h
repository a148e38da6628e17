#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace pitwall {

/// The scene "exit": asks whether to quit, and lets the player only once the career has been saved.
class UIExitManager : public Component {
 public:
  static void Describe(TypeInfo& type);

  Ref<Button> bQuit;
  Ref<Text> tSaving;

  void ClickQuit();
  void ClickCancel();

 private:
  void Start() override;
  void Update() override;
  Routine WaitForSaving();
};

/// The scene "app-update": this version is too old.
class UIAppUpdateManager : public Component {
 public:
  static void Describe(TypeInfo& type);

  void ClickExit();
  void ClickSkip();

 private:
  void Update() override;
};

/// The scene "cannot-start": why the game could not start, until the player quits. It is all that a game which could
/// not open its data folder shows.
class UICannotStart : public Component {
 public:
  /// Set before the scene loads.
  struct Reason {
    std::string text;
  };

  static void Describe(TypeInfo& type);

  Ref<Text> tReason;

  void ClickQuit();

 private:
  void Start() override;
};

}  // namespace pitwall
