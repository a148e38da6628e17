/*
 * Turns bound values into visible or readable state: an image fill that eases toward its target
 * frame by frame, a scrollbar that jumps at once, and a plain store of the last value.
 */
#include "framework/bindings/receivers.h"

#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "engine/ui/scrollbar.h"
#include "framework/bindings/describe_receiver.h"

namespace pitwall::Zephron {

void ImageFillBindReceiver::Describe(TypeInfo& type) {
  type.Field("targetVal", &ImageFillBindReceiver::targetVal);
  type.Field("speed", &ImageFillBindReceiver::speed);
  DescribeReceiver<ImageFillBindReceiver>(type);
}

void ImageFillBindReceiver::OnCreate() { _im = GetObject().Get<Image>(); }

// At speed 3 and a frame of 0.02 seconds, 6% of the gap closes: from 0 toward 1 the fill becomes
// 0.06, then 0.1164.
void ImageFillBindReceiver::Update() { SetCurrentVal(Lerp(CurrentVal(), targetVal, Time::Delta() * speed)); }

float ImageFillBindReceiver::CurrentVal() const { return _im ? _im->fillAmount : 0; }

void ImageFillBindReceiver::SetCurrentVal(float fill) {
  // Only the fill is limited, not the target: a bound 5 makes it climb faster and stop at 1.
  if (_im) _im->fillAmount = Clamp01(fill);
}

void ScrollbarBindReceiver::Describe(TypeInfo& type) {
  type.Field("applyValueToSize", &ScrollbarBindReceiver::applyValueToSize);
  DescribeReceiver<ScrollbarBindReceiver>(type);
}

void ScrollbarBindReceiver::OnCreate() { _sb = GetObject().Get<Scrollbar>(); }

void ScrollbarBindReceiver::UpdateFloatBindValue(float val) {
  if (_sb) (applyValueToSize ? _sb->handleSize : _sb->value) = Clamp01(val);
}

void ValueReceiver::Describe(TypeInfo& type) {
  type.Field("floatVal", &ValueReceiver::floatVal);
  type.Field("intValue", &ValueReceiver::intValue);
  type.Field("stringValue", &ValueReceiver::stringValue);
  DescribeReceiver<ValueReceiver>(type);
}

void ValueReceiver::UpdateIntBindValue(int val) {
  floatVal = static_cast<float>(val);
  intValue = val;
  stringValue = fmt::to_string(val);
}

void ValueReceiver::UpdateFloatBindValue(float val) {
  floatVal = val;
  // A plain cast of a float beyond the range of int would be undefined behaviour.
  intValue = Saturate(val);
  stringValue = fmt::to_string(val);
}

}  // namespace pitwall::Zephron
