/*
 * Looks up properties of objects and items by exact, case-sensitive name, and gives each kind of
 * value a readable name. Both Find methods share one linear search.
 */
#include "vcl/dfm/form_description.h"

#include <algorithm>

namespace vcl::dfm {
namespace {

// Returns null when the name is absent. Otherwise the pointer refers into the vector and stops
// being valid once that vector reallocates or is destroyed.
const DfmProperty* FindIn(const std::vector<DfmProperty>& properties, std::string_view name) {
  auto it = std::find_if(properties.begin(), properties.end(),
                         [name](const DfmProperty& p) { return p.name == name; });
  return it == properties.end() ? nullptr : &*it;
}

}  // namespace

std::string_view KindName(DfmValue::Kind kind) {
  switch (kind) {
    case DfmValue::Kind::kInteger:
      return "integer";
    case DfmValue::Kind::kString:
      return "string";
    case DfmValue::Kind::kIdentifier:
      return "identifier";
    case DfmValue::Kind::kBoolean:
      return "truth value";
    case DfmValue::Kind::kSet:
      return "set";
    case DfmValue::Kind::kList:
      return "list";
    case DfmValue::Kind::kCollection:
      return "item collection";
    case DfmValue::Kind::kFileReference:
      return "file reference";
  }
  // Reached only by a value outside the enumeration.
  return "value";
}

const DfmProperty* DfmItem::Find(std::string_view name) const {
  return FindIn(properties, name);
}

const DfmProperty* DfmObject::Find(std::string_view name) const {
  return FindIn(properties, name);
}

}  // namespace vcl::dfm
