/*
 * Seeds the framework's generator from a copy of the game's, whose own sequence therefore does not
 * advance.
 */
#include "framework/boot/framework_random.h"

#include "engine/core/slots.h"

namespace pitwall::Zephron {
namespace {

struct Generator {
  Random random{Random(Random::Game()).Next()};
};

}  // namespace

Random& FrameworkRandom() { return Slot<Generator>().random; }

}  // namespace pitwall::Zephron
