#pragma once

// Checks on the app, the build and the scene. Those that read the ad manager are in ads/.

#include <string>

#include "framework/checks/check_base.h"

namespace pitwall::Zephron {

/// Escape was released in this frame.
class BackButtonCheck : public CheckBase {
  void CheckCondition() override;
};

class BuildFlagCheck : public CheckBase {
 public:
  static void Describe(TypeInfo& type);

  std::string buildFlagName;

 private:
  void CheckCondition() override;
};

class DidShowStartMessageCheck : public CheckBase {
  void CheckCondition() override;
};

/// Silent until the framework is up.
class IsFirstSessionCheck : public CheckBase {
  void CheckCondition() override;
};

/// Silent until the framework is up.
class IsUpdateSessionCheck : public CheckBase {
  void CheckCondition() override;
};

/// The object's own flag. Silent without an object.
class IsActiveCheck : public CheckBase {
 public:
  static void Describe(TypeInfo& type);

  Ref<Object> objectToCheck;

 private:
  void CheckCondition() override;
};

/// With `AndroidTV` set, whether this is a television; else the value of `Android`. The other three take no part.
class PlatformCheck : public CheckBase {
 public:
  static void Describe(TypeInfo& type);

  bool iOS = true;
  bool tvOS = true;
  bool Android = true;
  bool AndroidTV = true;
  bool Windows = true;

 private:
  void CheckCondition() override;
};

class PlayServiceAvailableCheck : public CheckBase {
  void CheckCondition() override;
};

class PlayServiceSignedInCheck : public CheckBase {
  void CheckCondition() override;
};

}  // namespace pitwall::Zephron
