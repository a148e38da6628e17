#pragma once

// The part of `Web` that uses sockets.

#include <curl/curl.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "engine/net/web.h"

namespace pitwall {

/// Drives the transfers and shares connections among them. Outlives them all.
class CurlPool {
 public:
  /// Moves what can be moved, after waiting at most `wait` for something to happen.
  void Run(std::chrono::milliseconds wait);

 private:
  friend class CurlTransfer;

  std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> _multi{curl_multi_init(), curl_multi_cleanup};
};

class CurlTransfer {
 public:
  /// `request` outlives the transfer.
  CurlTransfer(CurlPool& pool, const WebRequest& request, const std::string& certificateFile);
  ~CurlTransfer();
  CurlTransfer(const CurlTransfer&) = delete;
  CurlTransfer& operator=(const CurlTransfer&) = delete;

  float Progress() const { return _progress; }
  /// Empty while the transfer runs.
  std::optional<WebResponse>& Outcome() { return _outcome; }

 private:
  friend class CurlPool;
  using Ticks = std::chrono::steady_clock;

  static std::size_t OnData(const char* data, std::size_t size, std::size_t count, CurlTransfer* self);
  static int OnProgress(CurlTransfer* self, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t sent);
  void End(CURLcode code);
  WebProblem ProblemOf(CURLcode code) const;

  CurlPool& _pool;
  const WebRequest& _request;
  CURL* _easy = curl_easy_init();
  curl_slist* _headers = nullptr;
  char _errorText[CURL_ERROR_SIZE] = {};
  std::string _body;
  float _progress = 0;
  curl_off_t _bytesMoved = 0;
  Ticks::time_point _lastMove = Ticks::now();
  std::optional<WebResponse> _outcome;
};

inline constexpr const char* kTooLargeError = "The answer is larger than allowed";

}  // namespace pitwall
