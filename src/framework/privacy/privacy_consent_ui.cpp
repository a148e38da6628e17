/*
 * Runs the quick and the detailed consent panel, opening one in place of the other, and passes the
 * answers to the manager. Init must come first, since it stores the manager and the highlight
 * colour that the other methods use. The switches change only _agreed or _agreedTopics; consent is
 * recorded by ClickQuickOK and ClickConfirm. Opening a panel sets its state afresh, so changes
 * that were not confirmed are dropped.
 */
#include "framework/privacy/privacy_consent_ui.h"

#include "engine/net/url_opener.h"
#include "engine/scene/describe.h"

namespace pitwall::ZP::Privacy::Behaviours::Internal {
namespace {

constexpr Color kGrey = Color::Hex(0x8A9099);
constexpr Color kRefused = Color::Hex(0xFD7371);

constexpr std::string_view kRowText = "@@text@@";
constexpr std::string_view kRowMark = "@@img-agree@@";
constexpr std::string_view kRowSwitch = "@@buttonagree@@";

// Returns the first part of that type and name within the row, or null. Validate looks up all
// three parts of each row this way, which is why UpdateTopicUI can dereference the results
// unchecked.
template <class T>
T* PartOf(const Object& row, std::string_view name) {
  for (T* part : row.GetAllInChildren<T>(true)) {
    if (part->GetObject().name == name) return part;
  }
  return nullptr;
}

void Paint(Widget& widget, Color color) {
  widget.fill = color;
  // Cleared as well, so that no earlier target colour stays beside the new fill.
  widget.fillTo.reset();
}

}  // namespace

void PrivacyConsentUIImpl::Describe(TypeInfo& type) {
  type.Field("rootQuick", &PrivacyConsentUIImpl::rootQuick);
  type.Field("imgQuickBackground", &PrivacyConsentUIImpl::imgQuickBackground);
  type.Field("imgQuickLogo", &PrivacyConsentUIImpl::imgQuickLogo);
  type.Field("txtQuickTop", &PrivacyConsentUIImpl::txtQuickTop);
  type.Field("txtQuickBottom", &PrivacyConsentUIImpl::txtQuickBottom);
  type.Field("txtQuickAgree", &PrivacyConsentUIImpl::txtQuickAgree);
  type.Field("txtQuickOK", &PrivacyConsentUIImpl::txtQuickOK);
  type.Field("txtQuickPrivacy", &PrivacyConsentUIImpl::txtQuickPrivacy);
  type.Field("butAgree", &PrivacyConsentUIImpl::butAgree);
  type.Field("butOK", &PrivacyConsentUIImpl::butOK);
  type.Field("imgAccept", &PrivacyConsentUIImpl::imgAccept);
  type.Field("rootDetail", &PrivacyConsentUIImpl::rootDetail);
  type.Field("imgDetailedBackground", &PrivacyConsentUIImpl::imgDetailedBackground);
  type.Field("rootTopics", &PrivacyConsentUIImpl::rootTopics);
  type.Field("txtDetailedOK", &PrivacyConsentUIImpl::txtDetailedOK);
  type.Field("txtDetailedQuestions", &PrivacyConsentUIImpl::txtDetailedQuestions);
  type.Field("txtDetailedPrivacy", &PrivacyConsentUIImpl::txtDetailedPrivacy);
  type.Action("ClickQuickAgree", &PrivacyConsentUIImpl::ClickQuickAgree);
  type.Action("ClickQuickOK", &PrivacyConsentUIImpl::ClickQuickOK);
  type.Action("ClickPolicy", &PrivacyConsentUIImpl::ClickPolicy);
  type.Action("ClickConsentTopic", &PrivacyConsentUIImpl::ClickConsentTopic);
  type.Action("ClickConfirm", &PrivacyConsentUIImpl::ClickConfirm);
}

Result<> PrivacyConsentUIImpl::Validate() const {
  const bool quick = rootQuick && imgQuickBackground && imgQuickLogo && txtQuickTop && txtQuickBottom &&
                     txtQuickAgree && txtQuickOK && txtQuickPrivacy && butAgree && butOK && imgAccept;
  const bool detailed =
      rootDetail && imgDetailedBackground && txtDetailedOK && txtDetailedQuestions && txtDetailedPrivacy;
  if (!quick || !detailed) return Fail("the consent panels need every one of their fields");
  for (const Ref<Object>& row : rootTopics) {
    if (!row || !PartOf<Text>(*row, kRowText) || !PartOf<Widget>(*row, kRowMark) || !PartOf<Widget>(*row, kRowSwitch)) {
      return Fail("a topic's row needs {}, {} and {}", kRowText, kRowMark, kRowSwitch);
    }
  }
  return {};
}

void PrivacyConsentUIImpl::Init(PrivacyConsentManager& manager) {
  _manager = &manager;
  // The highlight is the agree button's own colour in the scene. It must be read before
  // ShowAgreement, which paints that button with _colorFocus.
  _colorFocus = butAgree->fill;
  _agreedTopics.assign(rootTopics.size(), false);
  CloseUI();
  ShowAgreement();
  for (Text* text : {txtQuickTop, txtQuickBottom, txtDetailedQuestions}) ApplyTextStyle(*text, false, false);
  for (Text* text : {txtQuickAgree, txtQuickOK, txtDetailedOK}) ApplyTextStyle(*text, true, false);
  for (Text* text : {txtQuickPrivacy, txtDetailedPrivacy}) {
    ApplyTextStyle(*text, true, true);
    text->Show(!_manager->privacyURL.empty());
  }
}

void PrivacyConsentUIImpl::ApplyTextStyle(Text& text, bool adjust, bool smaller) const {
  const int base = _manager->fontSize;
  // With a base of 20, plain texts get 20, button texts 20 + 6 = 26 and the smaller links 20 - 5 =
  // 15, as the integer division drops the fraction. A base of zero or less leaves each text its
  // own size.
  if (base > 0) text.size = static_cast<float>(!adjust ? base : smaller ? base - base / 4 : base + base / 3);
  text.weight = _manager->font.value_or(text.weight);
}

void PrivacyConsentUIImpl::ActivateQuickUI() {
  // Starts unticked even when consent was given before, so OK stays disabled until the user agrees
  // again.
  _agreed = false;
  ShowAgreement();
  imgQuickBackground->texture = _manager->background;
  imgQuickLogo->texture = _manager->logo;
  imgQuickLogo->Show(_manager->logo != nullptr);
  txtQuickTop->SetTerm(_manager->textQuickConsent);
  txtQuickBottom->SetTerm(_manager->textQuickWithdraw);
  txtQuickAgree->SetTerm(_manager->textAgree);
  txtQuickOK->SetTerm(_manager->textOK);
  rootDetail->SetActive(false);
  rootQuick->SetActive(true);
}

void PrivacyConsentUIImpl::ClickQuickAgree() {
  _agreed = !_agreed;
  ShowAgreement();
}

void PrivacyConsentUIImpl::ShowAgreement() {
  butOK->interactable = _agreed;
  imgAccept->Show(_agreed);
  // The two buttons swap colours on each press: agree is highlighted while OK is grey, then the
  // other way round.
  Paint(*butAgree, _agreed ? kGrey : _colorFocus);
  Paint(*butOK, _agreed ? _colorFocus : kGrey);
}

void PrivacyConsentUIImpl::ClickQuickOK() {
  // OK can be pressed only while _agreed is set, so agreeing to every topic takes two separate
  // presses.
  _manager->ConfirmFullConsent();
  CloseUI();
}

void PrivacyConsentUIImpl::ClickPolicy() { Slot<UrlOpener>().Open(_manager->privacyURL); }

void PrivacyConsentUIImpl::ActivateDetailedUI() {
  imgDetailedBackground->texture = _manager->background;
  txtDetailedOK->SetTerm(_manager->textOK);
  txtDetailedQuestions->SetTerm(_manager->textDetailedContactUs);
  // RowsInUse is the smaller of the two counts. With 5 rows and 3 topics, rows 0 to 2 show and the
  // last two are hidden; with 3 rows and 5 topics, the last two topics have no switch.
  for (std::size_t i = 0; i < rootTopics.size(); ++i) rootTopics[i]->SetActive(i < RowsInUse());
  for (std::size_t i = 0; i < RowsInUse(); ++i) {
    const ConsentTopic& topic = _manager->consentTopics[i];
    rootTopics[i]->name = topic.topicId;
    // This is a working copy of the recorded consent, which clicks flip without touching the
    // record.
    _agreedTopics[i] = topic.IsSet();
    UpdateTopicUI(*rootTopics[i], topic, _agreedTopics[i]);
  }
  rootQuick->SetActive(false);
  rootDetail->SetActive(true);
}

void PrivacyConsentUIImpl::UpdateTopicUI(const Object& row, const ConsentTopic& topic, bool consent) const {
  Text& text = *PartOf<Text>(row, kRowText);
  text.SetTerm(topic.description);
  ApplyTextStyle(text, false, false);
  PartOf<Widget>(row, kRowMark)->Show(consent);
  // A switch that is on looks the same for every topic. When off, a required topic gets kRefused
  // to stand out, and an optional one plain grey.
  Paint(*PartOf<Widget>(row, kRowSwitch), consent ? _colorFocus : topic.required ? kRefused : kGrey);
}

void PrivacyConsentUIImpl::ClickConsentTopic(int topic) {
  const auto row = static_cast<std::size_t>(topic);
  // The cast turns a negative number into a very large one, so this single test rejects both ends
  // of the range.
  if (row >= RowsInUse()) return;
  _agreedTopics[row].flip();
  UpdateTopicUI(*rootTopics[row], _manager->consentTopics[row], _agreedTopics[row]);
}

void PrivacyConsentUIImpl::ApplyConsentTopics() {
  // Refusals are written as well as agreements, so switching a topic off withdraws a consent given
  // earlier. Topics without a row keep what was recorded.
  for (std::size_t i = 0; i < RowsInUse(); ++i) _manager->consentTopics[i].OnConsent(_agreedTopics[i]);
}

void PrivacyConsentUIImpl::ClickConfirm() {
  ApplyConsentTopics();
  // The answers must be recorded first, because IsConsentRequired reads them back. If a required
  // topic is still off, the user lands on the quick panel instead of leaving.
  _manager->IsConsentRequired() ? ActivateQuickUI() : CloseUI();
}

void PrivacyConsentUIImpl::CloseUI() {
  rootQuick->SetActive(false);
  rootDetail->SetActive(false);
}

}  // namespace pitwall::ZP::Privacy::Behaviours::Internal
