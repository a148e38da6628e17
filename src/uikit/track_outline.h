#pragma once

#include <memory>
#include <string_view>

namespace pitwall {

class Texture;

/// The drawing of a circuit, or null for a track that came from the backend without one.
std::shared_ptr<const Texture> LoadTrackOutline(std::string_view trackID);

}  // namespace pitwall
