/*
 * Builds the path of a track's SVG from its lower-cased id and loads it as a texture, giving null
 * when the load fails.
 */
#include "uikit/track_outline.h"

#include "engine/assets/resources.h"
#include "engine/core/slots.h"
#include "engine/core/strings.h"
#include "engine/render/texture.h"

namespace pitwall {

std::shared_ptr<const Texture> LoadTrackOutline(std::string_view trackID) {
  const auto outline = Slot<Resources>().Load<Texture>(fmt::format("art/tracks/{}.svg", ToLower(trackID)));
  return outline ? *outline : nullptr;
}

}  // namespace pitwall
