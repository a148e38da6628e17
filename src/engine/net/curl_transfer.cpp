/*
 * Runs web requests through curl's multi interface. A transfer sets up its easy handle from the
 * request and joins the pool, but nothing moves until the pool's Run. Run lets curl call OnData
 * and OnProgress, which gather the body and watch for a stall, and then passes finished results to
 * End, which fills the outcome. The private pointer on each handle leads from curl's message back
 * to the transfer, so a transfer must stay at one address.
 */
#include "engine/net/curl_transfer.h"

#include <fmt/format.h>
#include <openssl/x509_vfy.h>

#include <utility>

namespace pitwall {
namespace {

constexpr long kMaxRedirections = 5;

}  // namespace

WebProblem CurlTransfer::ProblemOf(CURLcode code) const {
  switch (code) {
    case CURLE_COULDNT_CONNECT:
      return WebProblem::kRefused;
    case CURLE_OPERATION_TIMEDOUT:
      return WebProblem::kTimedOut;
    case CURLE_PEER_FAILED_VERIFICATION: {
      // A chain that was found good leaves only the name to have failed. Curl checks the name itself, and then
      // gives the result as unspecified.
      long verified = X509_V_OK;
      curl_easy_getinfo(_easy, CURLINFO_SSL_VERIFYRESULT, &verified);
      const bool isName = verified == X509_V_OK || verified == X509_V_ERR_UNSPECIFIED ||
                          verified == X509_V_ERR_HOSTNAME_MISMATCH || verified == X509_V_ERR_IP_ADDRESS_MISMATCH;
      return isName ? WebProblem::kOtherServersCertificate : WebProblem::kUntrustedCertificate;
    }
    default:
      return WebProblem::kOther;
  }
}

void CurlPool::Run(std::chrono::milliseconds wait) {
  if (wait.count() > 0) curl_multi_poll(_multi.get(), nullptr, 0, static_cast<int>(wait.count()), nullptr);
  int count = 0;
  curl_multi_perform(_multi.get(), &count);
  // End leaves the handle in the pool, because taking it out here would make curl's message
  // invalid.
  while (const CURLMsg* message = curl_multi_info_read(_multi.get(), &count)) {
    CurlTransfer* transfer = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
    if (message->msg == CURLMSG_DONE) transfer->End(message->data.result);
  }
}

CurlTransfer::CurlTransfer(CurlPool& pool, const WebRequest& request, const std::string& certificateFile)
    : _pool(pool), _request(request) {
  // An empty "Expect" spares a large upload the wait for a go-ahead.
  _headers = curl_slist_append(_headers, "Expect:");
  for (const auto& [name, value] : request.headers) {
    _headers = curl_slist_append(_headers, fmt::format("{}: {}", name, value).c_str());
  }
  curl_easy_setopt(_easy, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(_easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(_easy, CURLOPT_REDIR_PROTOCOLS_STR, request.url.starts_with("https:") ? "https" : "http,https");
  curl_easy_setopt(_easy, CURLOPT_NOPROXY, "localhost,127.0.0.0/8,::1");
  curl_easy_setopt(_easy, CURLOPT_HTTPHEADER, _headers);
  curl_easy_setopt(_easy, CURLOPT_USERAGENT, "Pitwall");
  curl_easy_setopt(_easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(_easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.connectTimeout.count()));
  curl_easy_setopt(_easy, CURLOPT_ERRORBUFFER, _errorText);
  curl_easy_setopt(_easy, CURLOPT_PRIVATE, this);
  curl_easy_setopt(_easy, CURLOPT_WRITEFUNCTION, OnData);
  curl_easy_setopt(_easy, CURLOPT_WRITEDATA, this);
  curl_easy_setopt(_easy, CURLOPT_XFERINFOFUNCTION, OnProgress);
  curl_easy_setopt(_easy, CURLOPT_XFERINFODATA, this);
  // Curl calls OnProgress only when this is 0; without it no stall would be noticed.
  curl_easy_setopt(_easy, CURLOPT_NOPROGRESS, 0L);
  if (!certificateFile.empty()) curl_easy_setopt(_easy, CURLOPT_CAINFO, certificateFile.c_str());
  if (request.body) {
    // Curl keeps only this pointer, so the body must stay in place until the transfer ends. The
    // size is given because a body may hold zero bytes.
    curl_easy_setopt(_easy, CURLOPT_POSTFIELDS, request.body->data());
    curl_easy_setopt(_easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
  } else {
    curl_easy_setopt(_easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(_easy, CURLOPT_MAXREDIRS, kMaxRedirections);
  }
  curl_multi_add_handle(_pool._multi.get(), _easy);
}

CurlTransfer::~CurlTransfer() {
  // The handle leaves the pool before it is cleaned up, and the header list goes last because the
  // handle refers to it. This also cuts off a transfer still running.
  curl_multi_remove_handle(_pool._multi.get(), _easy);
  curl_easy_cleanup(_easy);
  curl_slist_free_all(_headers);
}

std::size_t CurlTransfer::OnData(const char* data, std::size_t size, std::size_t count, CurlTransfer* self) {
  const std::size_t length = size * count;
  // With a limit of 10 and 8 bytes held, 2 more are kept, but 3 end the transfer with
  // CURLE_WRITE_ERROR, which End reports as too large.
  if (self->_body.size() + length > self->_request.sizeLimit) return CURL_WRITEFUNC_ERROR;
  self->_body.append(data, length);
  return length;
}

int CurlTransfer::OnProgress(CurlTransfer* self, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t sent) {
  if (total > 0) self->_progress = static_cast<float>(received) / static_cast<float>(total);
  // Bytes in either direction restart the clock. 300 received and 200 sent give 500; while the sum
  // stays 500, _lastMove stands still.
  if (std::exchange(self->_bytesMoved, received + sent) != received + sent) self->_lastMove = Ticks::now();
  const bool stalled = Ticks::now() - self->_lastMove > self->_request.stallTimeout;
  // A nonzero result makes curl end with CURLE_ABORTED_BY_CALLBACK, which End reports as timed
  // out.
  return stalled;
}

void CurlTransfer::End(CURLcode code) {
  long status = 0;
  curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
  switch (code) {
    case CURLE_OK:
      _outcome = {.status = static_cast<int>(status), .body = std::move(_body)};
      break;
    case CURLE_WRITE_ERROR:
      _outcome = {.error = kTooLargeError};
      break;
    case CURLE_ABORTED_BY_CALLBACK:
      _outcome = {.error = "The server stopped answering", .problem = WebProblem::kTimedOut};
      break;
    default:
      // The status stays 0 here even if curl has read one, because 0 is what marks a network
      // error.
      _outcome = {.error = *_errorText ? _errorText : curl_easy_strerror(code), .problem = ProblemOf(code)};
  }
}

}  // namespace pitwall
