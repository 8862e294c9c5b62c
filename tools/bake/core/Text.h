#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bake {

/// The pieces of `text` between any of the `separators`, without empty ones.
std::vector<std::string> split(std::string_view text, std::string_view separators = " \t\r\n");
std::string trimmed(std::string_view text);
std::string replaced(std::string text, std::string_view from, std::string_view to);
std::string lowerCase(std::string text);

/// The shortest text that reads back as `value`, whatever the locale.
std::string numberText(double value);

/// A short digest by which a change of `bytes` is noticed.
std::string fingerprint(std::string_view bytes);

}  // namespace bake
