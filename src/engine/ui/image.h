#pragma once

#include <memory>
#include <optional>

#include "engine/render/texture.h"
#include "engine/ui/widget.h"

namespace pitwall {

/// A picture, or without one a patch of colour: with `fillAmount` a progress bar or ring, on the surface as its track.
class Image : public Widget {
 public:
  enum class Fit { Contain, Cover, Stretch };
  enum class FillMethod { Horizontal, Vertical, Radial };

  static void Describe(TypeInfo& type);

  std::shared_ptr<const Texture> texture;
  /// The part of the texture to show, as left, top, right and bottom from 0 to 1.
  Vec4 crop{0, 0, 1, 1};
  Fit fit = Fit::Contain;
  /// The tint. Unset, a picture shows as it is and a missing one shows nothing.
  std::optional<Color> color;

  /// From the left, from the bottom, or clockwise from the top.
  float fillAmount = 1;
  FillMethod fillMethod = FillMethod::Horizontal;
  /// The thickness of a radial fill; 0 for a whole disc.
  float ring = 0;

  void SetColor(Color tint) override { color = tint; }
  void Paint(Painter& painter) const override;
  bool HasLooks() const override { return Widget::HasLooks() || texture || color; }

 private:
  bool RefreshContent() override;
  float ContentWidth() const override;
  float ContentHeight(float width) const override;
  bool Shrinks(int) const override { return true; }

  /// Of the cropped texture, in pixels.
  Vec2 _pictureSize{0};
};

}  // namespace pitwall
