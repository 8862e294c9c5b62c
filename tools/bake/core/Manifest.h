#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace bake {

/// What a job read and wrote when it last ran. It holds no dates and only relative paths, so baked
/// assets stay valid when they are copied with it to another checkout.
struct Record {
    static constexpr int MUST_RUN = 0;

    int version = MUST_RUN;                         ///< of the job's kind
    std::map<std::string, std::string> inputs;      ///< fingerprints
    std::map<std::string, std::uintmax_t> outputs;  ///< sizes
};

/// By the name of the job.
using Manifest = std::map<std::string, Record>;

/// Empty if the file is missing or damaged.
Manifest loadManifest(const std::string& path);
void saveManifest(const std::string& path, const Manifest& manifest);

}  // namespace bake
