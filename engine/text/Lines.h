#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The parts between the separators, empty ones included.
std::vector<std::string> split(std::string_view text, char separator);

/// The lines of a text, broken at blanks so that each `fits`. A word that does not fit by itself
/// gets a line of its own.
std::vector<std::string> wrap(std::string_view text,
                              const std::function<bool(const std::string&)>& fits);

std::u32string decodeUtf8(std::string_view text);

}  // namespace engine
