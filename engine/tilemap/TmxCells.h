#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

/// Decodes the text of a TMX layer: "csv", or "base64" with no compression, "zlib" or "gzip".
/// Nothing for any other, and unless it comes to exactly `count` cells.
std::optional<std::vector<uint32_t>> decodeTmxCells(std::string_view text,
                                                    std::string_view encoding,
                                                    std::string_view compression, size_t count);

}  // namespace engine
