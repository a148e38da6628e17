#pragma once

#include <algorithm>
#include <functional>

namespace pitwall {

/// An insertion sort for short lists: ties keep their order, and nothing is allocated.
/// (The standard library's does not compile without warnings on our toolchain.)
template <class Range, class Order = std::ranges::less, class Key = std::identity>
void StableSort(Range& range, Order order = {}, Key key = {}) {
  const auto first = std::ranges::begin(range);
  for (auto next = first; next != std::ranges::end(range); ++next) {
    std::rotate(std::ranges::upper_bound(first, next, std::invoke(key, *next), order, key), next, next + 1);
  }
}

}  // namespace pitwall
