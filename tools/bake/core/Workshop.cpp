/*
 * Reads the files and listings that jobs depend on, and keeps each with a fingerprint of what was
 * read. A key is the input's letter followed by the path, so "aui/title.png" asks for the bytes of
 * a baked file, and content() splits it again to tell fetch() what to read.
 */
#include "tools/bake/core/Workshop.h"

#include <filesystem>

#include "tools/bake/core/Files.h"
#include "tools/bake/core/Text.h"

namespace bake {

Workshop::Workshop(std::string artFolder, std::string assetFolder)
    : _artFolder(std::move(artFolder)), _assetFolder(std::move(assetFolder)) {}

std::string Workshop::keyOf(Input input, const std::string& path) {
    return static_cast<char>(input) + path;
}

const Workshop::Content& Workshop::content(const std::string& key) {
    return _contents.get(key, [&] {
        auto bytes = fetch(static_cast<Input>(key.front()), key.substr(1));
        // An absent file has a print of its own, so its coming or going shows as a change.
        auto print = bytes ? fingerprint(*bytes) : "missing";
        return Content{std::move(bytes), std::move(print)};
    });
}

std::optional<std::string> Workshop::fetch(Input input, const std::string& path) const {
    switch (input) {
        case Input::Source: return readFile(sourcePath(path));
        case Input::Asset: return readFile(assetPath(path));
        case Input::AssetExists:
            // Empty bytes say "there" without touching the content, so rebaking the file leaves
            // this input's print alone.
            if (std::filesystem::is_regular_file(assetPath(path))) return "";
            break;
        case Input::Listing: {
            std::string lines;
            for (const auto& source : listSources(sourcePath(path))) lines += source + '\n';
            return lines;
        }
    }
    return std::nullopt;
}

}  // namespace bake
