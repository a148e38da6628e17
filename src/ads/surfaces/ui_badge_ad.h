#pragma once

#include <memory>

#include "engine/ui/image.h"

namespace pitwall::ZP::Ads::Behaviours::implementation {

/// A badge picture in the interface, hidden from the start; a picture that arrives fills it without showing it.
class UIBadgeAd : public Component {
 public:
  static void Describe(TypeInfo& type);

  /// A scene setting that the game does not read.
  bool autoDisableNoFill = true;
  Ref<Image> imgBadge;

  void OnAttachSprite(std::shared_ptr<const Texture> sprite);
  bool IsLoaded() const { return _loaded; }

 private:
  void Start() override;

  bool _loaded = false;
};

}  // namespace pitwall::ZP::Ads::Behaviours::implementation
