/*
 * Turns a camera's settings and its object's pose into a `View`, and converts between screen
 * points and the world with that same view. `ViewFor` settles the viewport, eye offset, projection
 * and fog for a given target; the conversions reach it through `CurrentView`, which picks the
 * target's size.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/device/device.h"
#include "engine/render/xr.h"
#include "engine/scene/describe.h"
#include "engine/scene/world.h"

namespace pitwall {

template <>
struct Codec<CullingMask> {
  // Words apply from left to right, starting from no layers: "all -5" sets all 32 bits and then
  // clears bit 5, while "-5 all" ends with all of them.
  static Result<CullingMask> Parse(std::string_view text, Object&) {
    CullingMask mask{0};
    for (const std::string_view word : Words(text)) {
      const bool hidden = word.starts_with('-');
      const std::optional<int> layer = ParseNumber<int>(word.substr(hidden));
      if (word == "all" || word == "none") {
        mask.bits = word == "all" ? ~0u : 0;
      } else if (layer && *layer >= 0 && *layer < 32) {
        mask.Set(*layer, !hidden);
      } else {
        return Fail("\"{}\" is not a layer", word);
      }
    }
    return mask;
  }
};

void Camera::Describe(TypeInfo& type) {
  const auto setting = [&]<class Value>(const char* name, Value CameraSettings::* member) {
    type.Field<Camera, Value>(name, member);
  };
  setting("fieldOfView", &Camera::fieldOfView);
  setting("orthographic", &Camera::orthographic);
  setting("orthographicSize", &Camera::orthographicSize);
  setting("nearClip", &Camera::nearClip);
  setting("farClip", &Camera::farClip);
  setting("aspect", &Camera::aspect);
  setting("lensShift", &Camera::lensShift);
  setting("viewport", &Camera::viewport);
  setting("depth", &Camera::depth);
  setting("cullingMask", &Camera::cullingMask);
  setting("clear", &Camera::clear);
  setting("background", &Camera::background);
  setting("fog", &Camera::fog);
}

Camera* Camera::Main() {
  Camera* last = nullptr;
  for (Camera* camera : FindAll<Camera>()) {
    if (!camera->IsLive()) continue;
    // The tag wins at once, whatever the depth or target. Otherwise the highest depth among screen
    // cameras counts, and of equals the one found last.
    if (camera->GetObject().tag == "MainCamera") return camera;
    if (!camera->targetTexture && (!last || camera->depth >= last->depth)) last = camera;
  }
  return last;
}

Result<> Camera::Validate() const {
  // Only a perspective camera needs a near plane above 0; an orthographic one may start at or
  // behind its own position.
  if (farClip <= nearClip || (!orthographic && nearClip <= 0)) return Fail("expected 0 < nearClip < farClip");
  if (fieldOfView <= 0 || fieldOfView >= 180) return Fail("fieldOfView must lie between 0 and 180");
  return {};
}

View Camera::ViewFor(IVec2 targetSize, const Atmosphere& atmosphere) const {
  const Vec2 size = targetSize;
  // At least one pixel each way, so that the aspect below never divides by 0. A viewport of {0.5,
  // 0, 0.5, 1} on 800 x 600 starts at (400, 0) and is 400 x 600.
  const Rect pixels =
      Rect::At(Vec2(viewport.x, viewport.y) * size, glm::max(Vec2(viewport.z, viewport.w) * size, 1.0f));
  // A camera that draws to the screen sees from the eye that is being drawn, if any.
  const bool stereo = !targetTexture && !orthographic && Slot<XR>().ShowsInterfaceToEyes();
  const float eye = stereo ? Slot<XR>().EyeOffset() : 0;
  const Mat4 pose = glm::translate(Mat4(1), GetObject().Position() + GetObject().Right() * eye) *
                    glm::mat4_cast(GetObject().Rotation());
  Atmosphere seen = atmosphere;
  if (!fog) seen.fogLimit = 0;
  return {pose, Projection(pixels.Size().x / pixels.Size().y, stereo), pixels, seen};
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
  const View view = CurrentView();
  // From pixels, y down, to clip space, -1..1 with y up. In a 400 x 600 viewport at the origin,
  // (400, 0) becomes (1, 1), the top right corner.
  const Vec2 clip = (point - view.viewport.Centre()) / view.viewport.Size() * Vec2(2, -2);
  const auto unproject = [&](float z) {
    const Vec4 local = glm::inverse(view.projection) * Vec4(clip, z, 1);
    return local / local.w;
  };
  // Both points have w = 1, so their difference has w = 0 and the pose turns it without moving it.
  // Any depth beyond the near plane would give the same direction.
  return {view.pose * unproject(-1), glm::normalize(Vec3(view.pose * (unproject(0.5f) - unproject(-1))))};
}

std::optional<Vec2> Camera::WorldToScreenPoint(Vec3 point) const {
  const View view = CurrentView();
  // Behind the eye, a perspective w is negative and would mirror the point into the picture; at
  // the eye it is 0.
  if (glm::dot(point - view.Eye(), view.Forward()) <= 0) return std::nullopt;
  const Vec4 clip = view.worldToClip * Vec4(point, 1);
  return view.viewport.Centre() + Vec2(clip) / clip.w * view.viewport.Size() / Vec2(2, -2);
}

Mat4 Camera::Projection(float viewportAspect, bool forEye) const {
  if (customProjection) return *customProjection;
  // An eye looks straight through its lens: a shifted picture would pull the eyes apart.
  const Vec2 shift = forEye ? Vec2(0) : lensShift;
  const float ratio = aspect.value_or(viewportAspect);
  const Vec2 half = Vec2(ratio, 1) * orthographicSize;
  // Clip space is 2 wide, hence the doubled shift: 0.25 moves the picture by 0.5, a quarter of its
  // width. Applied after the projection, it is the same at every distance.
  return glm::translate(Mat4(1), Vec3(shift * 2.0f, 0)) *
         (orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                       : glm::perspectiveLH_NO(glm::radians(fieldOfView), ratio, nearClip, farClip));
}

View Camera::CurrentView() const {
  // The default atmosphere will do, as the callers use only the view's geometry.
  if (targetTexture) return ViewFor(targetTexture->Size());
  return ViewFor(Slot<XR>().ViewPixels(Slot<Device>().screenSize));
}

}  // namespace pitwall
