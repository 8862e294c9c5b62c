/*
 * Passes what a job reads through consult(), which gets the content from the shared workshop and
 * notes its fingerprint under the same key. Missing files are noted too, so the absence of a file
 * counts as an input. Outputs are merely collected in memory, one for each path.
 */
#include "tools/bake/core/Job.h"

#include "tools/bake/core/Text.h"

namespace bake {

Job::Job(Workshop& workshop, Source source) : _workshop(workshop), _source(std::move(source)) {}

const std::string& Job::read(const std::string& path) {
    const auto& bytes = consult(Input::Source, path);
    if (!bytes) throw BakeError("there is no file " + inQuotes(path));
    return *bytes;
}

bool Job::exists(const std::string& path) {
    return consult(Input::Source, path).has_value();
}

std::vector<std::string> Job::list(const std::string& folder) {
    return split(consult(Input::Listing, folder).value_or(""), "\n");
}

const std::string& Job::readAsset(const std::string& path) {
    const auto& bytes = consult(Input::Asset, path);
    if (!bytes) throw BakeError("no source makes " + inQuotes(path));
    return *bytes;
}

bool Job::assetExists(const std::string& path) {
    return consult(Input::AssetExists, path).has_value();
}

void Job::write(const std::string& path, std::string bytes) {
    const std::lock_guard lock(_mutex);
    if (!_outputs.emplace(path, std::move(bytes)).second)
        throw BakeError("makes " + inQuotes(path) + " twice");
}

const std::optional<std::string>& Job::consult(Input input, const std::string& path) {
    const std::string key = Workshop::keyOf(input, path);
    const auto& content = _workshop.content(key);
    // The workshop is asked before this lock is taken, so a slow read does not hold up the job's
    // other threads. If a key is read again, its first fingerprint stays.
    const std::lock_guard lock(_mutex);
    _inputs.try_emplace(key, content.fingerprint);
    return content.bytes;
}

}  // namespace bake
