/*
 * Gives resources a common registry by ID, change notices and storage through JSON. Constructing a
 * resource registers it, after which it can be found by its ID or in the list, which keeps the
 * order of registration.
 */
#include "career/resources/abstract_resource.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/slots.h"
#include "engine/core/string_map.h"

namespace pitwall {
namespace {

// Holds plain pointers and owns none of the resources.
struct ResourceRegistry {
  std::vector<AbstractResource*> resources;
  StringMap<AbstractResource*> resourcesByID;
};

}  // namespace

AbstractResource::AbstractResource(const std::string& resourceID) : _resourceID(resourceID) {
  auto& registry = Slot<ResourceRegistry>();
  // The first holder of an ID keeps it. A second one still works as an object but appears in
  // neither the map nor the list.
  if (registry.resourcesByID.emplace(resourceID, this).second) {
    registry.resources.push_back(this);
  } else {
    LogError("There already is a resource \"{}\"", resourceID);
  }
}

AbstractResource* AbstractResource::FindResource(std::string_view resourceID) {
  AbstractResource** found = Lookup(Slot<ResourceRegistry>().resourcesByID, resourceID);
  return found ? *found : nullptr;
}

const std::vector<AbstractResource*>& AbstractResource::GetAllResources() { return Slot<ResourceRegistry>().resources; }

// Writes the amount directly, so OnChange is not called.
void AbstractResource::Reset() {
  amount = 0;
  markChange = 0;
  _alerted = false;
  _markAsNew = false;
}

void AbstractResource::SetUnitAmount(float units) {
  if (amount == units) return;
  // Assigned before the callback, which therefore already finds the new amount. Setting an equal
  // value notifies nobody.
  amount = units;
  if (OnChange) OnChange(units);
}

Result<> AbstractResource::JsonImport(std::string_view text) {
  const Result<Json> json = ParseJson(text);
  PITWALL_TRY(json);
  return StoredFields::Import(*this, *json);
}

// Goes through the stored form, so only listed fields are copied; the ID and OnChange stay as they
// are.
void AbstractResource::CopyStoredFields(const AbstractResource& other) {
  if (const Result<> copied = JsonImport(other.JsonExport()); !copied) {
    LogError("Cannot copy {} to {}: {}", other.GetResourceID(), GetResourceID(), copied.error().message);
  }
}

void AbstractResource::ListFields(StoredFields& field) {
  field("amount", amount);
  field("markAsNew", _markAsNew);
}

}  // namespace pitwall
