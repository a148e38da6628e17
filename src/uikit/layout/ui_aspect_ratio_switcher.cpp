/*
 * Checks the screen's shape every frame, so the layout follows a change of size. It either swaps
 * two objects or scales and moves the wide one, whose own offset is remembered at creation.
 */
#include "uikit/layout/ui_aspect_ratio_switcher.h"

#include "engine/device/device.h"
#include "engine/scene/describe.h"

namespace pitwall {
namespace {

bool Is43() {
  // Just above 4:3: 1024 by 768 gives 1.333 and passes, 3:2 gives 1.5 and does not.
  constexpr float kWidest = 1.34f;
  const Vec2 size = Slot<Device>().screenSize;
  return size.x / size.y <= kWidest;
}

}  // namespace

void UIAspectRatioSwitcher::Describe(TypeInfo& type) {
  type.Field("disableIfNot43", &UIAspectRatioSwitcher::disableIfNot43);
  type.Field("wideDefault", &UIAspectRatioSwitcher::wideDefault);
  type.Field("narrow43", &UIAspectRatioSwitcher::narrow43);
  type.Field("rescale", &UIAspectRatioSwitcher::rescale);
  type.Field("scale", &UIAspectRatioSwitcher::scale);
  type.Field("position", &UIAspectRatioSwitcher::position);
}

void UIAspectRatioSwitcher::OnCreate() {
  if (disableIfNot43 && !Is43()) return SetEnabled(false);
  _rt = rescale && wideDefault ? wideDefault->Get<Widget>() : nullptr;
  // Kept because `Update` overwrites the offset on a narrow screen and needs the old one to return
  // to the wide layout.
  if (_rt) _position = _rt->offset;
}

void UIAspectRatioSwitcher::Update() {
  const bool narrow = Is43();
  if (!rescale) {
    if (wideDefault) wideDefault->SetActive(!narrow);
    if (narrow43) narrow43->SetActive(narrow);
  } else if (_rt) {
    wideDefault->SetLocalScale(Vec3(narrow ? scale : 1));
    _rt->offset = narrow ? position : _position;
  }
}

}  // namespace pitwall
