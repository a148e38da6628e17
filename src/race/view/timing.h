#pragma once

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "race/view/orders.h"
#include "uikit/ui_bind_icon.h"

namespace pitwall {

class ChopperCamera;
class DriverAI;
class RaceManager;
class RacingAI;
class RacingTeam;
class TrackInfo;
class UICameraBar;
class UISetupDetails;
class WeatherSystem;

/// The colour of a tyre bar: by compound, and red and yellow when little grip is left.
Color TireColor(int compound);
Color TireWearColor(int compound, float grip);

/// One row of the live timing.
class UILiveTimeItem : public Component {
 public:
  static void Describe(TypeInfo& type);

  Ref<Text> tPosition, tName, tStops, tGap;
  Ref<Widget> iTeamColor;
  Ref<Image> iTires;
  Ref<Widget> iBackground;

  void UpdateCarStats(const RacingAI& car);
  static std::string GetFastestLapFormatted(const RacingAI& car);
  static std::string GetTimeGapFormatted(const RacingAI* leading, const RacingAI* trailing);
  void ApplyTireWearColor(const RacingAI& car);

 private:
  void OnCreate() override;

  RaceManager* _manager = nullptr;
};

/// Every car in race order, with the player's sponsor objective marked.
class UILiveTimes : public Component {
 public:
  static void Describe(TypeInfo& type);

  std::vector<Ref<UILiveTimeItem>> liveItems;
  Ref<Text> gapLabel1, gapLabel2;
  Ref<Object> objectiveLine;
  /// -1 until placed, -2 for no marker, else the row above which it sits.
  int objective = -1;

  void PatchObjectiveUI(int carCount);

 private:
  void OnCreate() override;
  /// After the updates, so that a list that one of them turned on is filled before it is first drawn.
  void LateUpdate() override;

  RaceManager* _manager = nullptr;
};

/// A panel of one of the player's cars: the selected one in detail, or the other compactly.
class UIShowCarInfo : public Component {
 public:
  static constexpr int kBlinks = 7;
  static constexpr float kBlinkStep = 0.25f;

  static void Describe(TypeInfo& type);

  bool detailsOn = true;
  Ref<Text> tRacePosition, tLap, tRunningLapTime, tLastLapTime, tGapFront, tGapBack, tStatus, tStops, tDriverName,
      tPitStatus;
  Ref<Image> iTireWear;
  Ref<Text> iTireName;
  Ref<UIBindIcon> iDriveIcon;
  Ref<Button> bOrders, bSwap;
  /// One marker for each compound.
  std::vector<Ref<Object>> tiresChoice;
  std::vector<Ref<UIOrderBox>> orders;
  /// The chips' Material icons.
  std::string tireStrategy = "tire_repair", attackStrategy = "keyboard_double_arrow_up", defendStrategy = "shield",
              letPassStrategy = "swap_vert", dontPassStrategy = "block";
  Ref<Object> buttonSetup, buttonReturnToPits, buttonCancelToPits;
  Ref<UIOrderDetails> orderPanel;
  Ref<UISetupDetails> setupPanel;

  void ReturnToPits();
  void CancelToPits();
  void ClickSwapDriver();
  void OnShowOrders(bool show);
  void UpdateOrders();
  void SetOrder(int orderSlot, const std::string& icon, Color color, std::string_view label);
  RacingAI* Car() const { return _car; }

 private:
  void OnCreate() override;
  void Update() override;
  void OnCarChange(RacingAI* car);
  Routine OnLapChange();
  Routine ProcessDriverSwap();
  std::string GetTimeGapFormatted(const RacingAI* leading, const RacingAI* trailing) const;

  RaceManager* _manager = nullptr;
  RacingTeam* _team = nullptr;
  Ref<RacingAI> _car;
  bool _autoUpdateTimes = true;
  bool _blinking = false;
  int _prevSector = 0;
  int _prevLap = 0;
  bool _ordersOpen = false;
};

/// The weather now and next, the track's wetness and the minutes until the change.
class UIShowWeatherInfo : public Component {
 public:
  /// Width over height, up to which a screen counts as narrow.
  static constexpr float kNarrowScreen = 1.34f;

  static void Describe(TypeInfo& type);

  std::string sSunny = "wb_sunny", sOvercast = "cloud", sRain = "grain";
  Ref<Text> iCurrentWeather, iComingWeather;
  /// The wetness bar and its frame on wide screens, and on screens of ratio 1.34 or less.
  Ref<Image> iFillWet;
  Ref<Object> iFillWetBorder;
  Ref<Image> iFillWetIPAD;
  Ref<Object> iFillWetBorderIPAD;
  Ref<Text> tTimeLabel;
  /// Laid over the picture as strongly as the weather says, except on the map and the timing.
  Ref<Widget> rainOverlay;
  Ref<UICameraBar> cameraBar;

  const std::string& GetWeatherSprite(int weatherType) const;
  /// The icon's colour: the sun's yellow, a cloud's white, the rain's blue.
  static Color GetWeatherColor(int weatherType);

 private:
  void OnCreate() override;
  void Update() override;

  WeatherSystem* _weather = nullptr;
};

}  // namespace pitwall
