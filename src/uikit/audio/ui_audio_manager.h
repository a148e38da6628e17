#pragma once

#include <memory>

#include "engine/audio/audio_source.h"

namespace pitwall {

/// The interface's sounds; the prefab "audio/interface" has them all. Scenes call it as "#sounds.OnConfirm()", and
/// code as `UIAudioManager::Play(&UIAudioManager::OnConfirm)`. A button that sets off no sound of its own clicks.
class UIAudioManager : public Component {
 public:
  static void Describe(TypeInfo& type);

  /// Does nothing in a scene that has no such player.
  static void Play(void (UIAudioManager::*sound)());

  std::shared_ptr<const AudioClip> clipConfirm, clipClick, clipCancel, clipError, clipAppear, clipMoney, clipWhoosh,
      clipMechanic;

  void OnConfirm() { PlayClip(clipConfirm); }
  void OnClick() { PlayClip(clipClick); }
  void OnCancel() { PlayClip(clipCancel); }
  void OnErrorOrWarning() { PlayClip(clipError); }
  /// Panels appear in silence.
  void OnUIAppear() {}
  void OnSpendCash() { PlayClip(clipMoney); }
  void OnSpendTokens() { PlayClip(clipMoney); }
  void OnReceiveCash() { PlayClip(clipMoney); }
  void OnReceiveTokens() { PlayClip(clipMoney); }
  void OnWhoosh() { PlayClip(clipWhoosh); }
  void OnMechanic() { PlayClip(clipMechanic); }

 private:
  void OnCreate() override;
  void LateUpdate() override;
  void PlayClip(const std::shared_ptr<const AudioClip>& clip);

  Ref<AudioSource> _audioS;
  bool _clickOwed = false;
};

}  // namespace pitwall
