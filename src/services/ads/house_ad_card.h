#pragma once

#include <string_view>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace pitwall {

/// The house ad network's full-screen card: one product, and for a rewarded video the time left to watch.
class HouseAdCard : public Component {
 public:
  static void Describe(TypeInfo& type);

  Ref<Image> imgArt;
  Ref<Text> txtTitle;
  Ref<Text> txtTagline;
  /// Rewarded videos only: the bar, and the text that says how long to wait or that the reward is earned.
  Ref<Object> rootProgress;
  Ref<Image> barProgress;
  Ref<Text> txtProgress;
  Ref<Text> txtClose;

  /// `product` names the art "art/ads/<product>.svg" and the terms "HOUSE_AD_<PRODUCT>_TITLE" and "..._TAGLINE".
  void Show(std::string_view product, bool rewarded);
  /// For the close button. A rewarded video closed before its end pays nothing.
  void Close();

  bool IsRewarded() const { return _rewarded; }

  Result<> Validate() const override;

 private:
  void Update() override;
  void ShowProgress();

  bool _rewarded = false;
  bool _earned = false;
  bool _closed = false;
  float _watched = 0;
};

}  // namespace pitwall
