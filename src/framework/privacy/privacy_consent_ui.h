#pragma once

#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/privacy/privacy_consent_manager.h"

namespace pitwall::ZP::Privacy::Behaviours::Internal {

/// The two consent panels: the quick one agrees to everything, the detailed one has a switch for each topic.
class PrivacyConsentUIImpl : public Component {
 public:
  static void Describe(TypeInfo& type);

  Ref<Object> rootQuick;
  Ref<Image> imgQuickBackground, imgQuickLogo;
  Ref<Text> txtQuickTop, txtQuickBottom, txtQuickAgree, txtQuickOK, txtQuickPrivacy;
  Ref<Button> butAgree, butOK;
  Ref<Widget> imgAccept;

  Ref<Object> rootDetail;
  Ref<Image> imgDetailedBackground;
  /// Each holds a text "@@text@@", a switch "@@buttonagree@@" and its mark "@@img-agree@@".
  std::vector<Ref<Object>> rootTopics;
  Ref<Text> txtDetailedOK, txtDetailedQuestions, txtDetailedPrivacy;

  void Init(PrivacyConsentManager& manager);
  void ActivateQuickUI();
  void ActivateDetailedUI();
  void CloseUI();
  bool IsActive() const { return rootQuick->IsActive() || rootDetail->IsActive(); }

  void ClickQuickAgree();
  void ClickQuickOK();
  void ClickPolicy();
  void ClickConsentTopic(int topic);
  void ClickConfirm();

  Result<> Validate() const override;

 private:
  void ApplyTextStyle(Text& text, bool adjust, bool smaller) const;
  void ShowAgreement();
  void UpdateTopicUI(const Object& row, const ConsentTopic& topic, bool consent) const;
  void ApplyConsentTopics();
  std::size_t RowsInUse() const { return std::min(rootTopics.size(), _manager->consentTopics.size()); }

  Ref<PrivacyConsentManager> _manager;
  bool _agreed = false;
  std::vector<bool> _agreedTopics;
  /// Of whatever is to be pressed next, and of a switch that is on.
  Color _colorFocus;
};

}  // namespace pitwall::ZP::Privacy::Behaviours::Internal
