#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "tools/bake/core/Variant.h"

namespace bake {

class Job;

/// Keeps its keys in written order, which gives a set of variants its first member.
using Json = nlohmann::ordered_json;

/// Comments are allowed. Throws BakeError.
Json parseJsonObject(const std::string& text);

/// A JSON source with its {set} marks filled in.
Json readJson(Job& job, const std::string& path, const Variant& variant);

/// `value` to five decimals, and without any if it is whole.
Json tidy(double value);

}  // namespace bake
