#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/ui/fonts.h"
#include "framework/privacy/zp_privacy.h"

namespace pitwall::ZP::Privacy::Behaviours {

namespace Internal {
class PrivacyConsentUIImpl;
}

struct ConsentTopic {
  static void Describe(TypeInfo& type);

  std::string topicId;
  /// The user cannot go on without it.
  bool required = false;
  std::string title;
  std::string description;

  void OnConsent(bool set) const { zpPrivacy::SetConsent(topicId, set); }
  bool IsSet() const { return zpPrivacy::CheckConsent(topicId); }
};

/// Decides whether the user must be asked for consent, and asks through the panels among its children. The C key opens
/// the detailed one. Its texts are terms.
class PrivacyConsentManager : public Component {
 public:
  static void Describe(TypeInfo& type);

  bool autoShowIfRequired = true;
  /// Escape closes a panel, or quits when consent is still required.
  bool autoHandleEscape = true;
  std::vector<ConsentTopic> consentTopics;
  /// Unset, each text keeps its own.
  std::optional<Face> font;
  int fontSize = 0;
  std::shared_ptr<const Texture> background;
  std::shared_ptr<const Texture> logo;
  std::string textQuickConsent;
  std::string textQuickWithdraw;
  std::string textDetailedContactUs;
  std::string textAgree;
  std::string textOK;
  std::string privacyURL;
  /// Raised at the start.
  Event OnUserQualified, OnUserNotQualified, OnConsentRequired;

  /// Whether consent is asked for at all: the setting "zp_privacy_consent".
  bool IsUserQualifiedForConsent() const;
  /// To every required topic.
  bool IsPartialConsentGiven() const;
  bool IsFullConsentGiven() const;
  bool IsConsentRequired() const { return IsUserQualifiedForConsent() && !IsPartialConsentGiven(); }
  bool IsConsentGiven(std::string_view topic) const { return zpPrivacy::CheckConsent(topic); }
  void ConfirmFullConsent();

  void ShowUI(bool detailedUI);
  bool IsShowingUI() const;
  void CloseUI();

  Result<> Validate() const override;

 private:
  void OnCreate() override;
  void Start() override;
  void Update() override;

  Ref<Internal::PrivacyConsentUIImpl> _ui;
  /// Shown once the player has seen what was damaged of the save, which comes first.
  bool _showAfterDamageReport = false;
};

}  // namespace pitwall::ZP::Privacy::Behaviours
