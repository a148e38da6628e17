/*
 * Sizes and paints a picture. `RefreshContent` stores the pixel size of the cropped texture, from
 * which the content width and height and the fit in `Paint` are worked out, so it has to run
 * before them. `Paint` then narrows the area on the widget, the part of the texture, or both.
 */
#include "engine/ui/image.h"

#include "engine/scene/describe.h"
#include "engine/ui/painter.h"

namespace pitwall {
namespace {

/// The part of `whole` that `shares` names, from 0 to 1.
Rect PartOf(const Rect& whole, const Rect& shares) {
  return {glm::mix(whole.min, whole.max, shares.min), glm::mix(whole.min, whole.max, shares.max)};
}

Rect Middle(const Rect& whole, Vec2 share) { return PartOf(whole, {0.5f - share * 0.5f, 0.5f + share * 0.5f}); }

}  // namespace

void Image::Describe(TypeInfo& type) {
  Widget::Describe(type);
  type.Field("texture", &Image::texture);
  type.Field("crop", &Image::crop);
  type.Field("fit", &Image::fit);
  type.Field("color", &Image::color);
  type.Field("fillAmount", &Image::fillAmount);
  type.Field("fillMethod", &Image::fillMethod);
  type.Field("ring", &Image::ring);
}

bool Image::RefreshContent() {
  const Vec2 size = texture ? Vec2(texture->Size()) * Vec2(crop.z - crop.x, crop.w - crop.y) : Vec2(0);
  return size != std::exchange(_pictureSize, size);
}

float Image::ContentWidth() const {
  // With a fixed height the width follows the proportions: a picture of 200 by 100 at height 50
  // asks for 100.
  const std::optional<float> fixedHeight = height.Resolve({});
  return fixedHeight && _pictureSize.y > 0 ? *fixedHeight * _pictureSize.x / _pictureSize.y : _pictureSize.x;
}

float Image::ContentHeight(float width) const {
  return _pictureSize.x > 0 ? width * _pictureSize.y / _pictureSize.x : 0;
}

void Image::Paint(Painter& painter) const {
  Widget::Paint(painter);
  Rect area = Inside();
  if ((!texture && !color) || area.IsEmpty() || !(fillAmount > 0)) return;

  Brush brush{.color = color.value_or(kWhite), .texture = texture.get()};
  if (texture) {
    brush.uv = PartOf(texture->Corners(), {{crop.x, crop.y}, {crop.z, crop.w}});
    // A picture of 100 by 50 in an area of 200 by 200 has a stretch of (2, 4). Contain keeps (1,
    // 0.5) of the area, Cover shows (0.5, 1) of the picture.
    const Vec2 stretch = area.Size() / _pictureSize;
    if (fit == Fit::Contain) area = Middle(area, std::min(stretch.x, stretch.y) / stretch);
    if (fit == Fit::Cover) brush.uv = Middle(brush.uv, stretch / std::max(stretch.x, stretch.y));
  }
  if (fillMethod == FillMethod::Radial) {
    brush.stroke = ring;
    return painter.DrawPie(area, fillAmount, brush);
  }
  const float amount = Clamp01(fillAmount);
  const Rect filled = fillMethod == FillMethod::Horizontal ? Rect{{0, 0}, {amount, 1}} : Rect{{0, 1 - amount}, {1, 1}};
  // Area and texture are cut by the same shares, so a partial fill uncovers the picture instead of
  // squeezing it.
  brush.uv = PartOf(brush.uv, filled);
  painter.DrawBox(PartOf(area, filled), radius, brush);
}

}  // namespace pitwall
