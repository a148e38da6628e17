#pragma once

#include <array>
#include <cctype>
#include <string>

#include "career/career.h"
#include "engine/assets/resources.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "framework/identity/user_identity.h"
#include "game_test.h"
#include "offers/offer_manager.h"
#include "offers/rewarded_videos.h"

namespace pitwall {

/// Stands in for the ad manager: a video is loaded while `loaded` says so, and pays when `pays` does.
class FakeRewardedVideos : public RewardedVideos {
 public:
  bool loaded = true;
  bool pays = true;
  int shown = 0;

  bool HasRewardedVideo() override { return loaded; }
  void ShowRewardedVideo() override {
    ++shown;
    if (pays) onReward.Emit(5);
  }
};

/// What the wallet and the car hold, to compare before and after.
struct Holdings {
  double cash = 0;
  double tokens = 0;
  std::array<float, 6> car{};

  static Holdings Now() {
    Holdings now{ManagementData::Currencies().SoftCurrency.GetUnitAmount(),
                 ManagementData::Currencies().HardCurrency.GetUnitAmount()};
    for (int i = 0; i < 6; ++i) now.car[i] = ManagementData::CarDev().GetAttributes()[i]->GetUnitAmount();
    return now;
  }

  /// Adds what a card shows: "$ 12,500" cash, "15" tokens, or "+ 1.24" on the car value of that label.
  void Add(std::string_view amount, std::string_view carPart) {
    std::string digits;
    for (const char c : amount) {
      if (std::isdigit(static_cast<unsigned char>(c)) || c == '.') digits += c;
    }
    if (amount.starts_with("$ ")) {
      cash += std::stod(digits);
    } else if (amount.starts_with("+ ")) {
      const auto values = ManagementData::CarDev().GetAttributes();
      for (std::size_t i = 0; i < values.size(); ++i) {
        if (values[i]->GetLabel() == carPart) car[i] += std::stof(digits);
      }
    } else {
      tokens += std::stod(digits);
    }
  }

  /// What a card of an offer or of the picker shows, in its amount and car part.
  template <class Card>
  void AddShown(const Card& card) {
    Add(card.txtAmount->GetText(), card.txtCarPart->GetObject().IsActive() ? card.txtCarPart->GetText() : "");
  }

  /// The car's values to within the two decimals that a card shows.
  void ExpectEq(const Holdings& other) const {
    EXPECT_DOUBLE_EQ(cash, other.cash);
    EXPECT_DOUBLE_EQ(tokens, other.tokens);
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(car[i], other.car[i], 0.006) << "car value " << i;
  }
};

/// The game on the hub of a career. The start-up scenes that come before the hub in the game are stood in for: the
/// player signs in, the career is begun or loaded here, and the main menu's call to the offers is made.
class OffersGameTest : public GameTest {
 protected:
  void SetUp() override { options.app.launch = {.startScene = "showcase"}; }

  void Set(std::string name, std::string value) {
    options.app.launch.variables.push_back({std::move(name), std::move(value)});
  }

  /// With `prepare` run on the new career before the hub opens. Unless it says otherwise, no offer is due for weeks.
  void StartOnHub(bool newCareer = true, const std::function<void()>& prepare = {}) {
    Start();
    Do("wait scene showcase");
    ZP::UserIdentity::API::zpUserIdentity::Authenticate("anonymous", {});
    if (newCareer) {
      const std::string season = *Slot<Resources>().Read("backend/entities/season.ignition-cup.json");
      ManagementData::Season().InitSeasonData(season, {}, {});
      ManagementData::UpdateSeasonLogic();
      ManagementData::Player().RestartOfferTimer(kWeeks);
      if (prepare) prepare();
      ManagementData::CacheAll();
    }
    ASSERT_TRUE(ManagementData::ResetFromCache());
    auto fake = std::make_unique<FakeRewardedVideos>();
    videos = fake.get();
    Slots::Provide<RewardedVideos>(std::move(fake));
    OfferManager::OnMainStart();
    Slot<Scenes>().Load("main-management");
    Do({"wait scene main-management", "wait 1"});
  }

  /// Until an object of that name is active.
  void WaitFor(std::string_view name) {
    ASSERT_TRUE(game->WaitUntil([name] { return FindObject(name) != nullptr; }, name, 30));
    Do("wait 0.5");
  }

  /// Until the hub shows its main view with nothing over it.
  void WaitForMainView() {
    ASSERT_TRUE(game->WaitUntil(
        [] {
          return FindObject("main") && !FindObject("Rewards") && !FindObject("Offer") && !FindObject("Shop") &&
                 !FindObject("StoreConfirm");
        },
        "the main view", 30));
    Do("wait 1");
  }

  static constexpr int kWeeks = 30 * 86400;

  FakeRewardedVideos* videos = nullptr;
};

}  // namespace pitwall
