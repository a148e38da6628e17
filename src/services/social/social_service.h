#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace pitwall {

/// The platform's own account of the player: `Slot<SocialService>()`. A platform that has one provides a subclass;
/// here nobody is ever signed in.
class SocialService {
 public:
  virtual ~SocialService() = default;

  virtual bool IsAuthenticated() const { return false; }
  virtual std::string LocalUserId() const { return {}; }
  virtual void Authenticate(const std::function<void(bool)>& done) { done(false); }
  virtual void ReportScore(std::string_view /*leaderboard*/, std::int64_t /*score*/,
                           const std::function<void(bool)>& done) {
    done(false);
  }
  virtual void ShowLeaderboardUI() {}
};

}  // namespace pitwall
