/*
 * Writes a mail out as message text and delivers it in one of two ways. Without an SMTP URL in the
 * settings the message becomes a file in the outbox folder; otherwise libcurl hands it to the
 * server. Both ways take the same composed text, and a failed delivery leaves as an exception, so
 * a normal return means that the mail was stored or accepted.
 */
#include "backend/mail.h"

#include <curl/curl.h>
#include <fmt/chrono.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <stdexcept>

#include "backend/secrets.h"

namespace pitwall::backend {
namespace {

constexpr long kSmtpTimeoutSeconds = 15;

// The recipient and subject go into the header lines as they are, so neither may hold a line
// break.
std::string Compose(const Config& config, const Mail& mail) {
  const std::string lines = fmt::format(
      "Date: {:%a, %d %b %Y %H:%M:%S} +0000\nFrom: Pitwall <{}>\nTo: <{}>\nSubject: {}\n"
      "MIME-Version: 1.0\nContent-Type: text/plain; charset=utf-8\n\n{}\n{}\n",
      fmt::gmtime(std::chrono::system_clock::to_time_t(config.now())), config.mail.sender, mail.recipient, mail.subject,
      mail.text, config.mail.footer);
  std::string message;
  // Mail lines end in CRLF. The text must come with bare "\n", since an "\r\n" already in it would
  // turn into "\r\r\n".
  for (const char c : lines) message += c == '\n' ? std::string("\r\n") : std::string(1, c);
  return message;
}

void WriteToOutbox(const Config& config, const std::string& message) {
  const std::filesystem::path outbox = config.dataFolder / "outbox";
  std::filesystem::create_directories(outbox);
  std::filesystem::permissions(outbox, std::filesystem::perms::owner_all);
  // The random digits keep two mails of the same clock tick apart; the precision of .8 takes the
  // first 8 of the token's 32 digits.
  const std::string name = fmt::format("{}-{:.8}.eml", config.now().time_since_epoch().count(), RandomToken());
  // The flush pushes the bytes out before the stream is tested. Without it, a full disk could show
  // only when the stream closes, where nobody looks.
  if (!(std::ofstream(outbox / name, std::ios::binary) << message << std::flush)) {
    throw std::runtime_error("Cannot write to " + outbox.string());
  }
}

void SendBySmtp(const MailConfig& config, const std::string& recipient, std::string message) {
  const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(curl_easy_init(), curl_easy_cleanup);
  const std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> recipients(
      curl_slist_append(nullptr, recipient.c_str()), curl_slist_free_all);
  // The stream reads straight from the buffer of `message`, which must stay unchanged until the
  // transfer ends. libcurl's default read callback expects such a FILE* as its READDATA.
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> source(fmemopen(message.data(), message.size(), "r"),
                                                               std::fclose);
  CURL* curl = handle.get();
  curl_easy_setopt(curl, CURLOPT_URL, config.smtpUrl.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
  // Keeps libcurl from using signals for its timeouts, which would disturb a process with several
  // threads.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT, kSmtpTimeoutSeconds);
  // A password never travels in the clear.
  curl_easy_setopt(curl, CURLOPT_USE_SSL, static_cast<long>(config.smtpUser.empty() ? CURLUSESSL_TRY : CURLUSESSL_ALL));
  if (!config.smtpUser.empty()) {
    curl_easy_setopt(curl, CURLOPT_USERNAME, config.smtpUser.c_str());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, config.smtpPassword.c_str());
  }
  curl_easy_setopt(curl, CURLOPT_MAIL_FROM, config.sender.c_str());
  curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, recipients.get());
  curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
  curl_easy_setopt(curl, CURLOPT_READDATA, source.get());
  if (const CURLcode code = curl_easy_perform(curl); code != CURLE_OK) {
    throw std::runtime_error(fmt::format("The mail server did not take a mail: {}", curl_easy_strerror(code)));
  }
}

}  // namespace

void SendMail(const Config& config, const Mail& mail) {
  if (config.mail.smtpUrl.empty()) {
    WriteToOutbox(config, Compose(config, mail));
  } else {
    SendBySmtp(config.mail, mail.recipient, Compose(config, mail));
  }
}

}  // namespace pitwall::backend
