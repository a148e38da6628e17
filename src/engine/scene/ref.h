#pragma once

#include <memory>
#include <type_traits>

namespace pitwall {

/// Something that a `Ref` can point to.
class Referable {
 public:
  Referable() = default;
  virtual ~Referable() = default;
  Referable(const Referable&) = delete;
  Referable& operator=(const Referable&) = delete;

 protected:
  void ExpireRefs() { _lifeline.reset(); }

 private:
  template <class T>
  friend class Ref;
  std::shared_ptr<void> _lifeline = std::make_shared<char>();
};

/// A pointer that reads as null once its target is destroyed. `T` may also be an interface that a component implements.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : _target(target) {
    if (target) _lifeline = dynamic_cast<const Referable&>(*target)._lifeline;
  }
  template <class Derived>
    requires(!std::is_same_v<Derived, T> && std::is_convertible_v<Derived*, T*>)
  Ref(const Ref<Derived>& other) : Ref(static_cast<T*>(other.Get())) {}

  T* Get() const { return _lifeline.expired() ? nullptr : _target; }
  operator T*() const { return Get(); }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }

 private:
  T* _target = nullptr;
  std::weak_ptr<void> _lifeline;
};

}  // namespace pitwall
