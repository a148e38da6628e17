/*
 * Turns an offer root into JSON text and back, and holds the calls that build one in code. On
 * import, JsonImport walks down from the root through ReadOffer, ReadContent and ReadSkill; these
 * check values as they store them and report a bad one by throwing, and JsonImport alone catches
 * that, empties the offers and returns a failure. JsonExport writes the same keys by hand, so a
 * new field needs a line on both sides to survive a round trip.
 */
#include "offers/offer_root_data.h"

#include <nlohmann/json.hpp>

#include <limits>
#include <stdexcept>
#include <type_traits>

#include "engine/core/json.h"
#include "engine/core/random.h"

namespace pitwall {
namespace {

using Offer = OfferRootData::Offer;
using OfferContent = OfferRootData::OfferContent;
using OfferContentSkill = OfferRootData::OfferContentSkill;

// Reading: a member that is missing keeps its default; one of the wrong kind, or out of range, refuses the text.

/// The JSON library's own conversion wraps an integer that is too large, and is undefined for a real number.
template <class Number>
Number InRange(const Json& json, const char* name) {
  // Without a number the library's conversion decides; it throws for text, a list or null.
  if (!json.is_number()) return json.get<Number>();
  const double value = json.get<double>();
  // Compared as a double before any cast, and negated so that NaN fails as well. For an int,
  // 2147483648 is one above the top and throws; for a float, 1e39 does.
  if (!(value >= std::numeric_limits<Number>::lowest() && value <= std::numeric_limits<Number>::max())) {
    throw std::out_of_range(fmt::format("\"{}\" is out of range", name));
  }
  // A real number read into an int loses its fraction: 3.7 gives 3.
  return json.is_number_float() ? static_cast<Number>(value) : json.get<Number>();
}

template <class T>
void Read(const Json& object, const char* name, T& field) {
  const auto found = object.find(name);
  if (found == object.end()) return;
  // bool counts as arithmetic in C++ but has no range to check, so it goes to the library, which
  // takes true or false and throws for 1.
  if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
    field = InRange<T>(*found, name);
  } else {
    field = found->template get<T>();
  }
}

// The value is stored before the test, so a refusal leaves the negative number in the field until
// JsonImport drops the offers. Zero passes.
void ReadNonNegative(const Json& object, const char* name, int& field) {
  Read(object, name, field);
  if (field < 0) throw std::domain_error(fmt::format("\"{}\" is negative", name));
}

void ReadNonNegative(const Json& object, const char* name, float& field) {
  Read(object, name, field);
  if (!(field >= 0)) throw std::domain_error(fmt::format("\"{}\" is negative", name));
}

// Goes through an int that starts at the field's current value, so a missing key gives that value
// back. Only 0 to `last` pass, which relies on enumerators without gaps: with `last` 3, 3 is IAP
// and 4 throws.
template <class Enum>
void ReadEnum(const Json& object, const char* name, Enum& field, int last) {
  int number = static_cast<int>(field);
  Read(object, name, number);
  if (number < 0 || number > last) throw std::domain_error(fmt::format("\"{}\" has no member {}", name, number));
  field = static_cast<Enum>(number);
}

// Appends without clearing, so callers hand in an empty list. A missing or null member adds
// nothing; any other value that is not an array makes get_ref throw. The element is created first
// and then filled in place, so keys it lacks keep their defaults.
template <class T>
void ReadList(const Json& object, const char* name, std::vector<T>& list, void (*read)(const Json&, T&)) {
  const auto found = object.find(name);
  if (found == object.end() || found->is_null()) return;
  for (const Json& item : found->get_ref<const Json::array_t&>()) read(item, list.emplace_back());
}

void ReadSkill(const Json& json, OfferContentSkill& skill) {
  Read(json, "resourceID", skill.resourceID);
  ReadNonNegative(json, "amountLow", skill.amountLow);
  ReadNonNegative(json, "amountHigh", skill.amountHigh);
  Read(json, "visible", skill.visible);
}

void ReadContent(const Json& json, OfferContent& content) {
  // Cash is the highest content type; one added after it must take its place here, or the import
  // refuses it.
  ReadEnum(json, "contentType", content.contentType, static_cast<int>(OfferRootData::ContentType::Cash));
  ReadList(json, "skills", content.skills, &ReadSkill);
  ReadNonNegative(json, "amountLow", content.amountLow);
  ReadNonNegative(json, "amountHigh", content.amountHigh);
  Read(json, "visible", content.visible);
}

void ReadOffer(const Json& json, Offer& offer) {
  Read(json, "offerID", offer.offerID);
  Read(json, "character", offer.character);
  Read(json, "offerTitle", offer.offerTitle);
  Read(json, "offerSubtitle", offer.offerSubtitle);
  ReadEnum(json, "paymentMethod", offer.paymentMethod, static_cast<int>(OfferRootData::PaymentMethod::IAP));
  ReadNonNegative(json, "paymentPrice", offer.paymentPrice);
  Read(json, "iapPrice", offer.iapPrice);
  Read(json, "allowRewardedAds", offer.allowRewardedAds);
  ReadList(json, "offerContent", offer.offerContent, &ReadContent);
  Read(json, "generator", offer.generator);
  Read(json, "displayPrice", offer.displayPrice);
}

}  // namespace

// Rolls the amount at once from the caller's generator, unlike AddContent, which leaves it at 0.
// The returned reference holds until the next skill is added to this row, as the vector may then
// move.
OfferContentSkill& OfferContent::AddSkill(std::string resID, float aLow, float aHigh, bool visible, Random& random) {
  return skills.emplace_back(std::move(resID), aLow, aHigh, visible, random.Range(aLow, aHigh));
}

// Fill the returned row before adding another to the same offer: when the vector grows, the
// reference dangles.
OfferContent& Offer::AddContent(OfferRootData::ContentType type, int aLow, int aHigh, bool visible) {
  OfferContent& content = offerContent.emplace_back();
  content.contentType = type;
  content.amountLow = aLow;
  content.amountHigh = aHigh;
  content.visible = visible;
  return content;
}

Offer& OfferRootData::AddOffer(std::string id, std::string charID, std::string title, std::string subTitle,
                               PaymentMethod pm, int price, bool allowRewards) {
  return offers.emplace_back(Offer{.offerID = std::move(id),
                                   .character = std::move(charID),
                                   .offerTitle = std::move(title),
                                   .offerSubtitle = std::move(subTitle),
                                   .paymentMethod = pm,
                                   .paymentPrice = price,
                                   .allowRewardedAds = allowRewards});
}

Offer& OfferRootData::AddOfferIAP(std::string id, std::string charID, std::string title, std::string subTitle,
                                  std::string iapPriceID) {
  Offer& offer =
      AddOffer(std::move(id), std::move(charID), std::move(title), std::move(subTitle), PaymentMethod::IAP, 0, false);
  offer.iapPrice = std::move(iapPriceID);
  return offer;
}

// Unlike the offers, offersID and generator are not reset: a missing key keeps the old value, and
// a failure further on in the text keeps the one just read.
Result<> OfferRootData::JsonImport(std::string_view json) {
  offers.clear();
  const Result<Json> parsed = ParseJson(json);
  PITWALL_TRY(parsed);
  if (!parsed->is_object()) return Fail("An offer root is a JSON object");
  // The library's type errors and the readers' range errors all derive from std::exception, so one
  // handler turns them into a failed Result.
  try {
    Read(*parsed, "offersID", offersID);
    Read(*parsed, "generator", generator);
    ReadList(*parsed, "offers", offers, &ReadOffer);
  } catch (const std::exception& error) {
    offers.clear();
    return Fail("The offer root cannot be read: {}", error.what());
  }
  return {};
}

// Enums go out as their numbers, the form that ReadEnum takes, so renumbering an enumerator
// changes what existing text means.
std::string OfferRootData::JsonExport() const {
  Json root = {{"offersID", offersID}, {"generator", generator}, {"offers", Json::array()}};
  for (const Offer& offer : offers) {
    // A default Json is null; starting from an array makes an offer without rows write [] instead.
    Json rows = Json::array();
    for (const OfferContent& content : offer.offerContent) {
      Json skills = Json::array();
      for (const OfferContentSkill& skill : content.skills) {
        skills.push_back({{"resourceID", skill.resourceID},
                          {"amountLow", skill.amountLow},
                          {"amountHigh", skill.amountHigh},
                          {"visible", skill.visible}});
      }
      rows.push_back({{"contentType", static_cast<int>(content.contentType)},
                      {"skills", std::move(skills)},
                      {"amountLow", content.amountLow},
                      {"amountHigh", content.amountHigh},
                      {"visible", content.visible}});
    }
    root["offers"].push_back({{"offerID", offer.offerID},
                              {"character", offer.character},
                              {"offerTitle", offer.offerTitle},
                              {"offerSubtitle", offer.offerSubtitle},
                              {"paymentMethod", static_cast<int>(offer.paymentMethod)},
                              {"paymentPrice", offer.paymentPrice},
                              {"iapPrice", offer.iapPrice},
                              {"allowRewardedAds", offer.allowRewardedAds},
                              {"offerContent", std::move(rows)},
                              {"generator", offer.generator},
                              {"displayPrice", offer.displayPrice}});
  }
  return ToText(root);
}

}  // namespace pitwall
