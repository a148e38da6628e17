/*
 * Queues web requests and moves them on in Poll, which is also where callbacks run. Send only
 * stores a job; the next Poll checks it in Begin and either answers it from a route's handler or
 * gives it a curl transfer, perhaps to a forwarded address. Later polls take the outcome from that
 * transfer, and Finish moves it into the WebTransfer that the caller holds.
 */
#include "engine/net/web.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "engine/core/strings.h"
#include "engine/net/curl_transfer.h"

namespace pitwall {
namespace {

constexpr std::chrono::milliseconds kWaitStep(50);

/// What follows `origin` in `url`, if the address lies there.
std::optional<std::string_view> TargetAt(std::string_view origin, std::string_view url) {
  if (!url.starts_with(origin)) return std::nullopt;
  const std::string_view target = url.substr(origin.size());
  // An origin ending in "host" must not claim an address that goes on as "hostess", so only a
  // path, a query or nothing may follow.
  if (!target.empty() && target[0] != '/' && target[0] != '?') return std::nullopt;
  return target;
}

/// A line break or a zero byte in an address or a header would change what is sent.
bool IsWellFormed(const WebRequest& request) {
  const auto isOneLine = [](std::string_view text) {
    // The length is given because the text would otherwise end at its zero byte, which would then
    // not be looked for.
    return text.find_first_of(std::string_view("\r\n\0", 3)) == text.npos;
  };
  const std::string url = ToLower(request.url);
  return (url.starts_with("http://") || url.starts_with("https://")) && isOneLine(url) &&
         std::ranges::all_of(request.headers,
                             [&](const auto& header) { return isOneLine(header.first) && isOneLine(header.second); });
}

}  // namespace

struct Web::Job {
  WebRequest request;
  Callback onDone;
  std::shared_ptr<WebTransfer> transfer;
  // Refers to `request`, which is declared earlier and so outlives it. Jobs are held by pointer,
  // so both stay in place when the lists change.
  std::optional<CurlTransfer> socket;
  std::optional<WebResponse> outcome;

  bool IsOnTheWire() { return !outcome && !transfer->_done && socket && !socket->Outcome(); }
};

void WebTransfer::Abort() {
  if (!std::exchange(_done, true)) _response.error = "The request was abandoned";
}

Web::Web() = default;

// Defined here, where Job and CurlPool are complete. The jobs are declared after the pool and so
// destroyed before it, as their transfers still need it.
Web::~Web() = default;

std::shared_ptr<WebTransfer> Web::Send(WebRequest request, Callback onDone) {
  Job& job = *_jobs.emplace_back(std::make_unique<Job>());
  job.request = std::move(request);
  job.onDone = std::move(onDone);
  return job.transfer = std::make_shared<WebTransfer>();
}

void Web::Serve(std::string origin, Handler handler) {
  SetRoute({.origin = std::move(origin), .handler = std::move(handler)});
}

void Web::Forward(std::string origin, std::string address, std::string trusted) {
  if (address.ends_with('/')) address.pop_back();
  SetRoute({.origin = std::move(origin), .address = std::move(address), .trusted = std::move(trusted)});
}

void Web::SetRoute(Route route) {
  std::erase_if(_routes, [&](const Route& old) { return old.origin == route.origin; });
  _routes.push_back(std::move(route));
}

void Web::Poll() {
  if (_jobs.empty()) return;
  // What the callbacks send waits for the next poll.
  auto jobs = std::exchange(_jobs, {});
  for (const auto& job : jobs) {
    if (job->transfer->_done) continue;
    if (!_online) {
      job->outcome = {.error = "No network connection", .problem = WebProblem::kOffline};
    } else if (!job->socket) {
      Begin(*job);
    }
  }

  if (_pool && _online) {
    _pool->Run({});
    while (_waitsForReplies && std::ranges::any_of(jobs, &Job::IsOnTheWire)) _pool->Run(kWaitStep);
  }

  for (const auto& job : jobs) {
    if (job->socket && !job->outcome) {
      job->transfer->_progress = job->socket->Progress();
      job->outcome = std::move(job->socket->Outcome());
    }
    if (job->outcome && !job->transfer->_done) Finish(*job);
  }
  std::erase_if(jobs, [](const auto& job) { return job->transfer->_done; });
  // Unfinished jobs go back ahead of those the callbacks have just sent, which keeps the order of
  // sending.
  _jobs.insert(_jobs.begin(), std::move_iterator(jobs.begin()), std::move_iterator(jobs.end()));
}

void Web::Begin(Job& job) {
  WebRequest& request = job.request;
  if (!IsWellFormed(request)) {
    job.outcome = {.error = "Not a valid web request"};
    return;
  }
  const std::string* trusted = &_certificateFile;
  for (const Route& route : _routes) {
    const auto target = TargetAt(route.origin, request.url);
    if (!target) continue;
    if (route.handler) {
      job.outcome = route.handler(*target, request);
      if (job.outcome->body.size() > request.sizeLimit) job.outcome = {.error = kTooLargeError};
      return;
    }
    // The target points into request.url, so the new address is put together before the old one is
    // replaced. Leaving the loop then keeps the new address from being matched again.
    request.url = route.address + std::string(*target);
    if (!route.trusted.empty()) trusted = &route.trusted;
    break;
  }
  if (!_pool) _pool = std::make_unique<CurlPool>();
  job.socket.emplace(*_pool, request, *trusted);
}

void Web::Finish(Job& job) {
  WebResponse& response = job.transfer->_response = std::move(*job.outcome);
  if (response.error.empty() && response.status / 100 != 2) response.error = fmt::format("HTTP {}", response.status);
  if (!response.IsNetworkError()) job.transfer->_progress = 1;
  // Set before the callback, so that the callback sees a finished transfer and an Abort from it
  // changes nothing.
  job.transfer->_done = true;
  if (job.onDone) job.onDone(response);
}

std::string EscapeForUrl(std::string_view text) {
  std::string escaped;
  for (const unsigned char byte : text) {
    // For bytes from 0x80 isalnum depends on the locale, so they are escaped without asking it: an
    // e with an acute accent, C3 A9 in UTF-8, becomes %C3%A9.
    if ((byte < 0x80 && std::isalnum(byte)) || byte == '-' || byte == '.' || byte == '_' || byte == '~') {
      escaped += static_cast<char>(byte);
    } else {
      escaped += fmt::format("%{:02X}", byte);
    }
  }
  return escaped;
}

}  // namespace pitwall
