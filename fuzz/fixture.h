#pragma once

// What the fuzz programs share. Each input meets the game as in a test, through the tests' own fixtures.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace pitwall {

inline std::string_view Bytes(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

/// Made at the first call and kept for the life of the program, as a fuzz program ends without unwinding. Fixtures of
/// the tests set themselves up in their constructors here.
template <class T>
T& Once() {
  static T* value = new T;
  return *value;
}

/// The backend's reply to a read of a global entity whose stored text is `entity`.
inline std::string GlobalEntityReply(std::string_view entity) {
  return std::string(R"({"status":200,"data":{"data":)").append(entity).append("}}");
}

}  // namespace pitwall
