#pragma once

#include <string>

#include "career/resources/date_time.h"
#include "engine/scene/component.h"
#include "uikit/career_hub.h"

namespace pitwall {

/// The hub and the career's main loop: switches the views, saves what they change, notices the timers that run out,
/// and sends the team to the race.
class UICareerMenuManager : public Component, public CareerHub {
 public:
  static void Describe(TypeInfo& type);

  Ref<Object> careerMain;
  Ref<Object> fastForwardMenu;
  Ref<Object> seasonSummary;
  Ref<Object> currencyUI;
  Ref<Object> messageUI;
  Ref<Object> driverUI;
  Ref<Object> dailyRewardUI;
  Ref<Object> offerUI;

  void ActivateUI(Object* uiSection) override;
  void CloseUI(bool confirmChanged, Object* returnView) override;
  void OverrideNextView(Object* nextView) override { _nextView = nextView; }
  void ActivatePopUpUI(Object* uiSection) override;
  void ClosePopUpUI() override;
  bool IsPopupUIActive() const override { return _popupUI; }
  void ActivateCurrencyPopup(int type) override;
  void ActivateMessageUI(std::string title, std::string body, bool enableRaceButton) override;
  void MarkForCache() override { _markForCache = true; }

  /// No other view and no popup is open.
  bool IsMainViewIdle() const { return _currentUI == careerMain && !_popupUI; }
  void ClickRace();
  void QuitGame();
  static void TestClearAllData();

 private:
  void OnCreate() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override { CacheBeforeLeaving(); }
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  void GoBack(bool idle);
  void OpenWhatIsDue();
  void CacheAndSync();
  void CacheBeforeLeaving();
  bool IsCurrentViewDirty() const;
  void ShowSeasonSummary() const;
  Routine ValidateTimers();
  Routine CheckOfRaceNotyInitRequired();

  Ref<Object> _currentUI;
  Ref<Object> _popupUI;
  Ref<Object> _nextView;
  bool _markForCache = false;
  /// The cache's stamp when the current view opened: a later one holds what the view has not confirmed.
  DateTime _cacheStampAtOpen;
  /// The warning about contracts shows once a visit.
  bool warningSkipped = false;
};

}  // namespace pitwall
