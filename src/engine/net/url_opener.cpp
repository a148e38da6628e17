/*
 * Checks an address, records it and hands it to the launcher; the record comes first, so an
 * address stays in it even when launching fails.
 */
#include "engine/net/url_opener.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/strings.h"

namespace pitwall {

bool UrlOpener::Open(std::string_view url) {
  const std::string address = ReplaceAll(Trim(url), " ", "%20");
  const std::string lower = ToLower(address);
  const bool knownScheme =
      lower.starts_with("http://") || lower.starts_with("https://") || lower.starts_with("mailto:");
  // Read as unsigned, the bytes of UTF-8 letters are 0x80 or more; as signed ones they could be
  // negative and be refused as control characters.
  if (!knownScheme || std::ranges::any_of(address, [](unsigned char byte) { return byte < ' ' || byte == 0x7f; })) {
    LogWarning("Refused to open {:?}: only http, https and mailto addresses are opened", address);
    return false;
  }
  _opened.push_back(address);
  return !launcher || launcher(address);
}

bool LaunchWithSystem(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) == 0) return true;
  LogWarning("Cannot open {}: {}", url, SDL_GetError());
  return false;
}

}  // namespace pitwall
