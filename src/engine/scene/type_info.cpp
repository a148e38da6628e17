/*
 * Sets and copies the fields of a component or record by name, through the functions stored for
 * each field. SetFields sends attributes to SetField and child elements to SetRecord.
 */
#include "engine/scene/type_info.h"

#include "engine/core/xml.h"

namespace pitwall {

// `owner` must be of the type described here, since a void pointer carries nothing to check that
// by.
Result<> TypeInfo::SetField(void* owner, std::string_view name, std::string_view text, Object& origin) const {
  const FieldInfo* field = FindField(name);
  if (!field) return Fail("unknown field \"{}\"", name);
  if (!field->parse) return Fail("\"{}\" is written as a child element", name);
  if (const Result<> parsed = field->parse(owner, text, origin); !parsed) {
    return Fail("{}: {}", name, parsed.error().message);
  }
  return {};
}

Result<> TypeInfo::SetRecord(void* owner, const XmlElement& element, Object& origin) const {
  const FieldInfo* field = FindField(element.name);
  if (!field || !field->parseRecord) return Fail("unknown record \"{}\"", element.name);
  return field->parseRecord(owner, element, origin);
}

Result<> TypeInfo::SetFields(void* owner, const XmlElement& element, Object& origin) const {
  // The first failure returns at once and leaves the earlier fields set, so the owner may be half
  // filled.
  for (const auto& [name, text] : element.attributes) PITWALL_TRY(SetField(owner, name, text, origin));
  for (const XmlElement& child : element.children) PITWALL_TRY(SetRecord(owner, child, origin));
  return {};
}

void TypeInfo::CopyFields(void* from, void* to, const Counterparts& counterparts) const {
  for (const auto& [name, field] : _fields) field.copy(from, to, counterparts);
}

}  // namespace pitwall
