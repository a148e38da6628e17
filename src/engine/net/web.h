#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pitwall {

struct WebRequest {
  /// http or https.
  std::string url;
  std::vector<std::pair<std::string, std::string>> headers;
  /// With a body the request is a POST, which follows no redirection.
  std::optional<std::string> body;
  std::chrono::milliseconds connectTimeout = std::chrono::seconds(10);
  /// How long the transfer may go without a byte moving.
  std::chrono::milliseconds stallTimeout = std::chrono::seconds(20);
  std::size_t sizeLimit = 64 << 20;
};

/// Why no answer came, where a player or an operator can do something about it.
enum class WebProblem {
  kNone,
  kOffline,
  kRefused,
  kTimedOut,
  /// The certificate is signed by nobody that is trusted.
  kUntrustedCertificate,
  /// A trusted certificate of another server.
  kOtherServersCertificate,
  kOther,
};

struct WebResponse {
  /// 0 when no whole answer came.
  int status = 0;
  std::string body;
  /// Empty on success. A status outside 200 to 299 is an error too, and keeps its body.
  std::string error;
  /// Of a network error.
  WebProblem problem = WebProblem::kNone;

  bool Succeeded() const { return error.empty(); }
  bool IsNetworkError() const { return status == 0; }
};

/// A request under way, and then its outcome. It runs to its end whether or not anybody keeps it.
class WebTransfer {
 public:
  bool IsDone() const { return _done; }
  /// Of the download, from 0 to 1.
  float Progress() const { return _progress; }
  /// Empty until the transfer is done.
  const WebResponse& Response() const { return _response; }
  /// Ends the transfer at once with an error. Its callback is not called.
  void Abort();

 private:
  friend class Web;

  bool _done = false;
  float _progress = 0;
  WebResponse _response;
};

/// Web requests that never block a frame: `Slot<Web>()`. No request ends before the next `Poll`.
///
///     const auto transfer = Slot<Web>().Get(url);
///     co_await Until([&] { return transfer->IsDone(); });
class Web {
 public:
  using Callback = std::function<void(const WebResponse&)>;
  /// Answers with a status and a body. `target` is what follows the origin: the path and the query.
  using Handler = std::function<WebResponse(std::string_view target, const WebRequest&)>;

  Web();
  ~Web();

  std::shared_ptr<WebTransfer> Send(WebRequest request, Callback onDone = {});
  std::shared_ptr<WebTransfer> Get(std::string url, Callback onDone = {}) {
    return Send({.url = std::move(url)}, std::move(onDone));
  }

  /// From now on, requests to `origin` ("https://host") are answered inside the process.
  void Serve(std::string origin, Handler handler);
  /// From now on, requests to `origin` go to `address` instead, verified against the certificates in the PEM file
  /// `trusted` when it is given.
  void Forward(std::string origin, std::string address, std::string trusted = {});

  /// While off, every request fails as it would with no network: those under way, and those served inside too.
  void SetOnline(bool online) { _online = online; }
  bool IsOnline() const { return _online; }
  /// For a virtual clock, on which the network takes no time: `Poll` waits for the transfers under way.
  void SetWaitsForReplies(bool waits) { _waitsForReplies = waits; }
  /// Verifies servers against the certificates in this PEM file instead of the system's.
  void TrustCertificates(std::string file) { _certificateFile = std::move(file); }

  /// Moves the transfers on, and calls back those that have ended in the order of their sending. Once a frame.
  void Poll();
  bool IsIdle() const { return _jobs.empty(); }

 private:
  struct Job;
  struct Route {
    std::string origin;
    Handler handler;
    std::string address;
    std::string trusted;
  };

  void Begin(Job& job);
  void SetRoute(Route route);
  static void Finish(Job& job);

  std::unique_ptr<class CurlPool> _pool;
  std::vector<std::unique_ptr<Job>> _jobs;
  std::vector<Route> _routes;
  std::string _certificateFile;
  bool _online = true;
  bool _waitsForReplies = false;
};

/// Percent-encodes a text for use inside an address.
std::string EscapeForUrl(std::string_view text);

}  // namespace pitwall
