#pragma once

#include <set>
#include <string>

#include "tools/bake/core/Json.h"

namespace bake {

/// `value` as an XML property list.
std::string propertyList(const Json& value);

/// The keys of the dictionary that a property list has under `name`.
std::set<std::string> keysUnder(const std::string& propertyList, const std::string& name);

}  // namespace bake
