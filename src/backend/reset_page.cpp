/*
 * Serves the two steps of a password reset as small HTML pages: a form that carries the token in a
 * hidden field, and the result of posting it. Both steps first ask `Accounts` whether the token is
 * still pending, and only the post changes anything.
 */
#include "backend/reset_page.h"

#include <fmt/format.h>

#include "backend/input.h"
#include "backend/refusal.h"

namespace pitwall::backend {
namespace {

constexpr std::string_view kHead = R"(<!doctype html>
<html lang="en"><meta charset="utf-8"><meta name="viewport" content="width=device-width, initial-scale=1">
<meta name="referrer" content="no-referrer"><title>Pitwall</title>
<style>
  body { max-width: 24rem; margin: 15vh auto; padding: 1rem; background: #0e1420; color: #f2f5fa; font: 1rem Inter, sans-serif }
  input, button { box-sizing: border-box; width: 100%; margin-top: .6rem; padding: .8rem; border: 0; border-radius: .5rem; font: inherit }
  button { background: #e8352e; color: #fff; font-weight: 700 }
</style>
<h1>Pitwall</h1>
)";

// The content goes in as HTML without escaping. The head is an argument rather than part of the
// format string, because fmt would read the braces of its CSS as placeholders.
Response Page(int status, std::string_view content) {
  return {status, "text/html; charset=utf-8", fmt::format("{}{}\n</html>\n", kHead, content)};
}

Response StaleLink() {
  return Page(403, "<p>This link has expired or was used already. Ask for a new one in the game.</p>");
}

}  // namespace

Response ShowResetPage(Accounts& accounts, std::string_view query) {
  const std::string token = FormField(query, "token");
  if (!accounts.IsResetPending(token)) return StaleLink();
  // A pending token is one of our own making, so it needs no escaping.
  return Page(200, fmt::format(R"(<form method="post" action="reset"><input type="hidden" name="token" value="{}">
<label>New password<input type="password" name="password" autocomplete="new-password" required autofocus></label>
<button>Change password</button></form>)",
                               token));
}

Response SubmitResetPage(Accounts& accounts, std::string_view form) {
  const std::string token = FormField(form, "token");
  if (!accounts.IsResetPending(token)) return StaleLink();
  // A refusal becomes a page here, since the reader is a person in a browser; let through, it
  // would reach them as the JSON error of `Service::Handle`.
  try {
    accounts.ResetPassword(token, FormField(form, "password"));
  } catch (const Refusal& refusal) {
    return Page(refusal.HttpStatus(), fmt::format("<p>{}.</p>", refusal.what()));
  }
  return Page(200, "<p>Your password is changed. Sign in with it in the game.</p>");
}

}  // namespace pitwall::backend
