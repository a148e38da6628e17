#pragma once

#include <fmt/format.h>

#include <deque>
#include <span>
#include <string_view>
#include <vector>

namespace pitwall {

/// A list of candidates or offers, with the ids "<stem>1", "<stem>2" ... They are made when they are first needed and
/// filled anew from then on, because a resource never leaves the registry.
template <class Resource>
class NumberedResources {
 public:
  NumberedResources(std::string_view stem, std::size_t count) : _stem(stem), _count(count) {}

  /// `arguments` follow the id in the resource's constructor.
  template <class... Arguments>
  std::span<Resource* const> Make(const Arguments&... arguments) {
    while (_list.size() < _count) {
      _list.push_back(&_resources.emplace_back(fmt::format("{}{}", _stem, _list.size() + 1), arguments...));
    }
    return _list;
  }

  /// Empty before the first `Make`.
  std::span<Resource* const> Existing() const { return _list; }

 private:
  std::string_view _stem;
  std::size_t _count;
  std::deque<Resource> _resources;
  std::vector<Resource*> _list;
};

}  // namespace pitwall
