#pragma once

#include <cstdint>

#include "engine/scene/component.h"
#include "engine/ui/image.h"

namespace pitwall {

/// Shows a person's portrait on its own image; the prefab "ui/portrait" has one.
class UIBindIcon : public Component {
 public:
  static void Describe(TypeInfo& type);

  std::shared_ptr<const Texture> defaultSprite;
  /// The shirt, which takes the team's colour.
  Ref<Image> teamOverlayImage;

  void SetIcon(std::int64_t id);
  void SetTeamStyle(std::int64_t style);
  void ClearIcon();

 private:
  void ShowPicture(std::shared_ptr<const Texture> picture) const;

  std::int64_t _iconID = 0;
};

}  // namespace pitwall
