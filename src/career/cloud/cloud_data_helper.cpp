/*
 * Passes the game's reads and writes to the backend client, most of them behind an authentication
 * step that either releases the request or hands the refusal to the caller's failure callback. The
 * player's attributes are also kept in one shared map, which a fetch refills and a store updates
 * ahead of the backend's answer. The player's name and the file list go straight to the client.
 */
#include "career/cloud/cloud_data_helper.h"

#include <nlohmann/json.hpp>

#include "engine/core/callbacks.h"
#include "engine/core/slots.h"
#include "engine/core/strings.h"
#include "services/backend/backend_client.h"

namespace pitwall {
namespace {

constexpr std::size_t kMinPlayerNameLength = 3;

struct KnownAttributes {
  std::map<std::string, std::string, std::less<>> byName;
};

BackendClient& Client() { return Slot<BackendClient>(); }

// While the client is logged in, `Authenticate` answers at once, so the request can run before
// this function returns.
void WhenAuthenticated(const FailureCallback& failure, std::function<void()> request) {
  // Always a callback of its own, so that a failed authentication is reported even when the caller does not listen.
  CloudDataHelper::Authenticate([request = std::move(request)](const std::string&) { request(); },
                                [failure](const BackendFailure& refusal) { CallIfSet(failure, refusal); });
}

}  // namespace

void CloudDataHelper::FetchUserJson(std::string entityType, SuccessCallback success, FailureCallback failure) {
  // Captured by copy, as are the arguments of the other requests here: the login may finish in a
  // later frame, when this call's parameters are gone.
  WhenAuthenticated(failure, [=] { Client().ReadEntity(entityType, success, failure); });
}

void CloudDataHelper::StoreUserJson(std::string entityType, std::string json, SuccessCallback success,
                                    FailureCallback failure) {
  WhenAuthenticated(failure, [=] { Client().WriteEntity(entityType, json, success, failure); });
}

void CloudDataHelper::FetchGlobalJson(std::string entityId, SuccessCallback success, FailureCallback failure) {
  WhenAuthenticated(failure, [=] { Client().ReadGlobalEntity(entityId, success, failure); });
}

void CloudDataHelper::StoreGlobalJson(std::string entityId, std::string json, SuccessCallback success,
                                      FailureCallback failure) {
  WhenAuthenticated(failure, [=] { Client().WriteGlobalEntity(entityId, json, success, failure); });
}

Json CloudDataHelper::EntityIn(std::string_view reply) { return ReplyData(reply, "data"); }

const std::map<std::string, std::string, std::less<>>& CloudDataHelper::UserAttributes() {
  return Slot<KnownAttributes>().byName;
}

void CloudDataHelper::FetchUserAttributes(SuccessCallback success, FailureCallback failure) {
  const auto received = [success](const std::string& reply) {
    auto& known = Slot<KnownAttributes>().byName;
    // Emptied first, so that attributes the backend no longer has disappear here too. The map is
    // complete before `success` runs, which may therefore read `UserAttributes`.
    known.clear();
    // Needs a name of its own: `items()` only refers to the object, and a temporary could be gone
    // before the loop starts.
    const Json attributes = ReplyData(reply, "attributes");
    for (const auto& [name, value] : attributes.items()) known[name] = TextOrEmpty(value);
    CallIfSet(success, reply);
  };
  WhenAuthenticated(failure, [=] { Client().ReadAttributes(received, failure); });
}

void CloudDataHelper::StoreUserAttribute(std::string name, std::string value, SuccessCallback success,
                                         FailureCallback failure) {
  StoreUserAttributes({{std::move(name), std::move(value)}}, std::move(success), std::move(failure));
}

void CloudDataHelper::StoreUserAttributes(std::map<std::string, std::string, std::less<>> attributes,
                                          SuccessCallback success, FailureCallback failure) {
  WhenAuthenticated(failure, [=] {
    // Runs after the login, so a refused login leaves the map as it was. Names that are not in
    // this write keep their values.
    for (const auto& [name, value] : attributes) Slot<KnownAttributes>().byName[name] = value;
    Client().WriteAttributes(attributes, success, failure);
  });
}

void CloudDataHelper::DeleteUser(SuccessCallback success, FailureCallback failure) {
  WhenAuthenticated(failure, [=] { Client().DeletePlayer(success, failure); });
}

// With the flag set, a short name is filled up with asterisks to three characters: "A" is sent as
// "A**" and "AB" as "AB*". An empty name is not filled up. Only the local copy changes, so the
// caller doesn't learn the name that was sent.
void CloudDataHelper::UpdatePlayerName(std::string name, std::function<void(bool)> done,
                                       bool fixToMin3CharAndEditorMark) {
  while (fixToMin3CharAndEditorMark && !name.empty() && CountCharacters(name) < kMinPlayerNameLength) name += '*';
  Client().SetPlayerName(
      name, [done](const std::string&) { CallIfSet(done, true); },
      [done](const BackendFailure&) { CallIfSet(done, false); });
}

void CloudDataHelper::FetchTextFile(std::string_view, SuccessCallback success, FailureCallback failure) {
  Client().ListFiles("", std::move(success), std::move(failure));
}

}  // namespace pitwall
