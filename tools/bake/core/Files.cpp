/*
 * Gives the baker whole-file reads and writes in binary mode, a repeatable listing of a source
 * tree, and path handling on text with '/' as separator. A failed read comes back as an empty
 * optional, whereas a failed write throws. resolvePath() builds on the same cut at the last '/' as
 * folderOf().
 */
#include "tools/bake/core/Files.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "tools/bake/core/BakeError.h"

namespace bake {

namespace fs = std::filesystem;

std::optional<std::string> readFile(const std::string& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    std::ifstream file(path, std::ios::binary);
    if (!file.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return bytes;
}

void writeFile(const std::string& path, std::string_view bytes) {
    std::error_code ignored;  // Writing fails too, and says so.
    fs::create_directories(folderOf(path), ignored);
    std::ofstream file(path, std::ios::binary);
    file << bytes;
    file.close();
    if (!file) throw BakeError("cannot write " + path);
}

std::vector<std::string> listSources(const std::string& folder) {
    std::vector<std::string> paths;
    std::error_code missing;
    // A folder that cannot be opened leaves `entry` equal to `end`, so the result is an empty
    // list, not an exception.
    for (fs::recursive_directory_iterator entry(folder, missing), end; entry != end; ++entry) {
        const std::string name = entry->path().filename();
        if (name.starts_with('_') || name.starts_with('.') || name.ends_with('~'))
            entry.disable_recursion_pending();
        else if (entry->is_regular_file())
            paths.push_back(entry->path().lexically_relative(folder));
    }
    std::ranges::sort(paths);
    return paths;
}

std::string folderOf(const std::string& path) {
    // Without a '/', rfind() gives npos, and npos + 1 wraps to 0, so the folder is "".
    return path.substr(0, path.rfind('/') + 1);
}

std::string fileNameOf(const std::string& path) {
    return path.substr(path.rfind('/') + 1);
}

// Written in "a/b/x.svg", "../y.svg" leads to "a/y.svg", while "_kit/y.svg" stays as it is.
std::string resolvePath(const std::string& from, const std::string& written) {
    const std::string folder = written.starts_with("_kit/") ? "" : folderOf(from);
    return fs::path(folder + written).lexically_normal();
}

}  // namespace bake
