#pragma once

#include <string>

namespace namespaceWz {

/// The standard alphabet, filled up with "=", without line breaks.
std::string base64_encode(const void* bytes, size_t length);
/// Decodes up to the first character outside the alphabet, so it never fails.
std::string base64_decode(const std::string& text);

}  // namespace namespaceWz
