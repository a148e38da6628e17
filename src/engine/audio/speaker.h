#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "engine/audio/mixer.h"

namespace pitwall {

/// The sound device. It mixes on a thread of its own, so that music plays on through a long frame.
class Speaker {
 public:
  static Result<std::unique_ptr<Speaker>> Open();
  ~Speaker();

  void SetVoices(std::span<const Voice> voices);
  void SetSuspended(bool suspended);

 private:
  Speaker() = default;

  Mixer _mixer;
  std::uint32_t _device = 0;
};

}  // namespace pitwall
