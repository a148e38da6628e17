#pragma once

#include <memory>

#include "engine/scene/event.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace pitwall::Zephron {

class TileAdProvider;

/// A tile in the interface that shows one cross-promotion entry, filled by the provider on the same object. Its first
/// child is the title label and its second the ad label; a button among its children makes it tappable.
class UITileAd : public Component {
 public:
  static void Describe(TypeInfo& type);

  /// Scene settings that the game does not read.
  bool primaryPlacement = false;
  Ref<Text> txtHint;
  Ref<Object> notificationRoot;
  Ref<Text> txtNotification;
  Ref<Image> imgGooglePlay;
  Ref<Image> imgAppStore;

  Ref<Image> imgTile;
  Ref<Text> txtTitle;
  Ref<Button> buttonTile;
  /// The entry's picture is shown.
  Event OnLoaded;
  /// There was no entry, or no picture.
  Event OnFailed;

  void OnClick();
  void TriggerLoaded() { OnLoaded.Invoke(); }
  void TriggerFailed() { OnFailed.Invoke(); }
  void SetVisibility(bool show);
  void EnableTitleLabel(bool enable);
  void EnableAdLabel(bool enable);
  TileAdProvider* GetTileAdProvider() const;

 private:
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;
  Routine Init();

  /// The picture that the tile had at its first enable, which each enable puts back.
  std::shared_ptr<const Texture> stockImage;
  bool _stockTaken = false;
  Ref<TileAdProvider> _provider;
};

}  // namespace pitwall::Zephron
