/*
 * Runs a web server on loopback in its own thread beside the engine and points the profile's
 * online addresses at it, so that tests make real requests. Tests put replies in with Serve; the
 * server's side looks them up in Answer and records what was asked, which TakeRequests hands over.
 * One mutex guards both containers. A stalled reply waits on a future that Unstall fulfils, and
 * StopServer does this before it joins the thread.
 */
#pragma once

#include <httplib.h>

#include <future>
#include <mutex>
#include <thread>

#include "engine/net/web.h"
#include "support/framework_test.h"

namespace pitwall {

/// The framework, and a real web server on loopback that its profile points to.
class OnlineTest : public FrameworkTest {
 protected:
  enum class Delivery { Whole, StallsHalfway, BreaksOffHalfway };

  OnlineTest() {
    _server.Get(".*", [this](const auto& request, auto& response) { Answer(request, response); });
    // The port is chosen here, before the thread starts, so the address is complete by the time
    // OnEngineStarted needs it.
    address = "http://127.0.0.1:" + std::to_string(_server.bind_to_any_port("127.0.0.1"));
    _thread = std::thread([this] { _server.listen_after_bind(); });
    while (!_server.is_running()) std::this_thread::yield();
  }
  ~OnlineTest() override { StopServer(); }

  void OnEngineStarted() override {
    FrameworkTest::OnEngineStarted();
    Slot<Web>().SetWaitsForReplies(true);
    Json whole = {{"onlineSettings", true},
                  {"onlineSettingsURL", address + "/settings.xml?r=@@rnd@@"},
                  {"assetBundleServerURL", address + "/bundles/"}};
    // Equal keys are overwritten, so a test's own members win over the three defaults.
    whole.update(profile);
    UseProfile(whole);
  }

  void Serve(const std::string& path, std::string body, Delivery delivery = Delivery::Whole) {
    const std::scoped_lock lock(_mutex);
    _files[path] = {std::move(body), delivery};
  }
  /// Lets stalled replies go on.
  void Unstall() {
    // A promise can be fulfilled only once, and StopServer comes here again from the destructor
    // after a test has called it.
    std::call_once(_unstalling, [this] { _unstall.set_value(); });
  }
  void StopServer() {
    Unstall();
    _server.stop();
    if (_thread.joinable()) _thread.join();
  }
  /// Since the last call.
  std::vector<httplib::Request> TakeRequests() {
    const std::scoped_lock lock(_mutex);
    return std::exchange(_requests, {});
  }

  std::string address;
  /// Further members of the profile, from the next restart on.
  Json profile = Json::object();

 private:
  void Answer(const httplib::Request& request, httplib::Response& response) {
    const std::scoped_lock lock(_mutex);
    _requests.push_back(request);
    response.set_header("Connection", "close");
    if (!_files.contains(request.path)) {
      response.status = 404;
      return;
    }
    const auto& [body, delivery] = _files[request.path];
    if (delivery == Delivery::Whole) return response.set_content(body, "application/octet-stream");
    // The lambda copies the body and the delivery, since it runs after Answer has released the
    // lock. With ten bytes it sends five at offset 0, then waits or breaks off at offset 5.
    response.set_content_provider(body.size(), "application/octet-stream",
                                  [=, this](auto offset, auto length, auto& sink) {
                                    if (offset == 0) return sink.write(body.data(), body.size() / 2);
                                    if (delivery == Delivery::BreaksOffHalfway) return false;
                                    _unstalled.wait();
                                    return sink.write(body.data() + offset, length);
                                  });
  }

  httplib::Server _server;
  std::thread _thread;
  std::mutex _mutex;
  std::map<std::string, std::pair<std::string, Delivery>> _files;
  std::vector<httplib::Request> _requests;
  std::once_flag _unstalling;
  std::promise<void> _unstall;
  // Initialised from _unstall, so it must stay declared after it.
  std::shared_future<void> _unstalled = _unstall.get_future();
};

}  // namespace pitwall
