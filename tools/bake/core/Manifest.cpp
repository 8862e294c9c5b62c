/*
 * Converts job records to and from JSON through conversions that a library macro generates.
 */
#include "tools/bake/core/Manifest.h"

#include <nlohmann/json.hpp>

#include "tools/bake/core/Files.h"

namespace bake {

// A record that lacks one of these fields makes the conversion throw, and loadManifest() then
// gives up the whole manifest, not just that record.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Record, version, inputs, outputs)

Manifest loadManifest(const std::string& path) {
    try {
        return nlohmann::json::parse(readFile(path).value_or("{}")).get<Manifest>();
    } catch (const nlohmann::json::exception&) {
        return {};
    }
}

void saveManifest(const std::string& path, const Manifest& manifest) {
    writeFile(path, nlohmann::json(manifest).dump(1));
}

}  // namespace bake
