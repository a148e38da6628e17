#pragma once

#include <functional>
#include <string>

namespace pitwall {

struct AdvertisingId {
  std::string id;
  std::string error;
};

/// Answers in the next frame, with an id that is the same for every run of one installation.
void RequestAdvertisingId(std::function<void(const AdvertisingId&)> answered);

}  // namespace pitwall
