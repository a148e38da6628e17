/*
 * Cuts, searches and re-cases UTF-8 text. Trimming, splitting and taking the first characters
 * return views into the caller's text, which must outlive them, while replacing and case mapping
 * build new strings. Whatever works by character goes through DecodeUtf8, which moves the offset
 * on by at least one byte each time, so the loops end even on broken text.
 */
#include "engine/core/strings.h"

#include <algorithm>
#include <bit>

namespace pitwall {
namespace {

constexpr std::string_view kWhiteSpace = " \t\r\n";
constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kCaseOffset = 0x20;

bool IsBasicCapital(char32_t c) { return (c >= U'A' && c <= U'Z') || (c >= U'À' && c <= U'Þ' && c != U'×'); }

/// In Latin Extended-A each small letter follows its capital.
bool IsPairedCapital(char32_t c) {
  if ((c >= U'Ā' && c <= U'Į') || (c >= U'Ĳ' && c <= U'Ķ') || (c >= U'Ŋ' && c <= U'Ŷ')) return c % 2 == 0;
  return ((c >= U'Ĺ' && c <= U'Ň') || (c >= U'Ź' && c <= U'Ž')) && c % 2 == 1;
}

}  // namespace

std::string_view Trim(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kWhiteSpace);
  if (first == text.npos) return {};
  return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

// There is one more piece than there are separators: "a,,b" gives "a", "" and "b", and an empty
// text gives one empty piece.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (std::size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
    pieces.push_back(text.substr(0, end));
  }
  pieces.push_back(text);
  return pieces;
}

std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  // The trimmed text begins with the word just stored, so cutting off that word's length leaves
  // the rest.
  for (text = Trim(text); !text.empty(); text = Trim(text.substr(words.back().size()))) {
    words.push_back(text.substr(0, text.find_first_of(kWhiteSpace)));
  }
  return words;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string replaced;
  // The search goes on behind each match, so text that was put in is never searched again. An
  // empty `from` would match forever; it leaves the text as it is.
  for (std::size_t at; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size())) {
    replaced.append(text.substr(0, at)).append(to);
  }
  return replaced.append(text);
}

std::string ToUpper(std::string_view text) {
  std::string upper;
  for (std::size_t offset = 0; offset < text.size();) {
    const char32_t c = DecodeUtf8(text, offset);
    if (c == U'ß') {
      upper += "SS";
    } else {
      // For characters too small to subtract from, the unsigned result wraps to a huge value that
      // no range contains.
      AppendUtf8(upper, IsBasicCapital(c - kCaseOffset) ? c - kCaseOffset : IsPairedCapital(c - 1) ? c - 1 : c);
    }
  }
  return upper;
}

std::string ToLower(std::string_view text) {
  std::string lower;
  for (std::size_t offset = 0; offset < text.size();) {
    const char32_t c = DecodeUtf8(text, offset);
    AppendUtf8(lower, IsBasicCapital(c) ? c + kCaseOffset : IsPairedCapital(c) ? c + 1 : c);
  }
  return lower;
}

// Compares lower-case forms, so "ß" and "SS" stay different although ToUpper maps one to the
// other.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) { return ToLower(a) == ToLower(b); }

// The offset must lie inside the text. The leading one bits of the first byte give the length: C3
// A9 has two, so 3 << 6 | 0x29 makes E9, which is "é".
char32_t DecodeUtf8(std::string_view text, std::size_t& offset) {
  const auto lead = static_cast<unsigned char>(text[offset++]);
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacement;

  char32_t character = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    // The byte that breaks the sequence is not consumed, so the next call reads it as the start of
    // a character.
    if (offset == text.size() || (text[offset] & 0xC0) != 0x80) return kReplacement;
    character = character << 6 | (text[offset++] & 0x3F);
  }
  // The smallest character that needs each length. Anything below it was written longer than
  // necessary and counts as broken.
  constexpr char32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
  const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
  return character < kShortest[length] || character > 0x10FFFF || surrogate ? kReplacement : character;
}

void AppendUtf8(std::string& text, char32_t character) {
  if (character < 0x80) return text.push_back(static_cast<char>(character));
  const int trailing = character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
  // The shift leaves one more leading one bit than there are trailing bytes, once cut to a byte:
  // for one trailing byte, 0xFF << 6 ends in C0.
  text.push_back(static_cast<char>(0xFF << (7 - trailing) | character >> (6 * trailing)));
  for (int i = trailing - 1; i >= 0; --i) text.push_back(static_cast<char>(0x80 | (character >> (6 * i) & 0x3F)));
}

std::size_t CountCharacters(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t offset = 0; offset < text.size(); ++count) DecodeUtf8(text, offset);
  return count;
}

std::string_view FirstCharacters(std::string_view text, std::size_t count) {
  std::size_t offset = 0;
  for (; count > 0 && offset < text.size(); --count) DecodeUtf8(text, offset);
  return text.substr(0, offset);
}

}  // namespace pitwall
