/*
 * Keeps each value twice: by type index for lookup, and in order of making for ownership. Teardown
 * walks the second list backwards while lookups still work, and misuse ends the process with a
 * message.
 */
#include "engine/core/slots.h"

#include <fmt/format.h>

#include <cstdlib>

namespace pitwall {
namespace {

[[noreturn]] void Abort(std::string_view reason) {
  fmt::print(stderr, "{}\n", reason);
  std::abort();
}

}  // namespace

Slots::Slots() {
  if (_current) Abort("Another application is still running in this process");
  _current = this;
}

Slots::~Slots() {
  // A value may use other slots, and even make new ones, while it is destroyed.
  while (!_owned.empty()) {
    // Moved out of the list first, so the value dies at the end of this pass, when its slot reads
    // null and the list is free to grow.
    const Owned last = std::move(_owned.back());
    _owned.pop_back();
    _byIndex[last.index] = nullptr;
  }
  _current = nullptr;
}

void Slots::Store(std::size_t index, std::shared_ptr<void> value) {
  if (!_current) Abort("A slot was used while no application is running");
  if (index >= _current->_byIndex.size()) _current->_byIndex.resize(index + 1);
  _current->_byIndex[index] = value.get();
  // A value that replaces another of its type leaves the earlier one alive until teardown, so
  // references to it still hold.
  _current->_owned.push_back({index, std::move(value)});
}

void Slots::AbortMissing(const char* slot) { Abort(fmt::format("Nothing was provided for {}", slot)); }

}  // namespace pitwall
