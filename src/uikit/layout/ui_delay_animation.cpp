/*
 * Runs a delayed animation each time the object is enabled, and reports its start and end by
 * message.
 */
#include "uikit/layout/ui_delay_animation.h"

#include "engine/scene/describe.h"
#include "engine/ui/animation.h"

namespace pitwall {

void UIDelayAnimation::Describe(TypeInfo& type) { type.Field("delay", &UIDelayAnimation::delay); }

Routine UIDelayAnimation::PlayLate() {
  co_await EndOfFrame();
  GetObject().SendMessage("OnUIAnimationBegin");
  const Ref<Animation> animation = GetObject().Get<Animation>();
  // Without an animation the routine ends here, and "OnUIAnimationDone" is not sent.
  if (!animation) co_return;

  animation->Rewind();
  co_await RealSeconds(delay);
  // Checked again after each wait, as the animation may be gone by then.
  if (animation) animation->Play();
  while (animation && animation->IsPlaying()) co_await EndOfFrame();
  GetObject().SendMessage("OnUIAnimationDone");
}

}  // namespace pitwall
