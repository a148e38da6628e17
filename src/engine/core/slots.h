#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <vector>

namespace pitwall {

/// Owns everything that the game treats as process-wide, one value for each type. Destroying it and making another is
/// a restart. Only one exists at a time; values go in the reverse order of their making.
class Slots {
 public:
  Slots();
  ~Slots();
  Slots(const Slots&) = delete;
  Slots& operator=(const Slots&) = delete;

  /// The value of type `T`, or null while there is none.
  template <class T>
  static T* Find() {
    const std::size_t index = IndexOf<T>();
    return _current && index < _current->_byIndex.size() ? static_cast<T*>(_current->_byIndex[index]) : nullptr;
  }

  /// Fills the slot of `T`: for interfaces, and for values that need arguments.
  template <class T>
  static T& Provide(std::unique_ptr<T> value) {
    T& provided = *value;
    Store(IndexOf<T>(), std::move(value));
    return provided;
  }

  [[noreturn]] static void AbortMissing(const char* slot);

 private:
  struct Owned {
    std::size_t index;
    std::shared_ptr<void> value;
  };

  template <class T>
  static std::size_t IndexOf() {
    static const std::size_t index = _typeCount++;
    return index;
  }
  static void Store(std::size_t index, std::shared_ptr<void> value);

  static inline Slots* _current = nullptr;
  static inline std::size_t _typeCount = 0;
  std::vector<void*> _byIndex;
  std::vector<Owned> _owned;
};

/// The running application's `T`, made on first use unless it was provided.
template <class T>
T& Slot() {
  if (T* value = Slots::Find<T>()) return *value;
  if constexpr (std::is_default_constructible_v<T>) {
    return Slots::Provide(std::make_unique<T>());
  } else {
    Slots::AbortMissing(__PRETTY_FUNCTION__);
  }
}

}  // namespace pitwall
