#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Finding, reading and safely writing files. Safe on any thread once the two folders are set.
class Files {
public:
    /// By default the folder "assets" beside the executable or, for an installed game,
    /// "../share/quilldale/assets" from there.
    static const std::string& getAssetRoot();
    static void setAssetRoot(const std::string& folder);
    /// Where saved data and photos go, ending in a slash. By default "quilldale" in the user's data
    /// folder. It is made when it is first asked for.
    static const std::string& getWritablePath();
    static void setWritablePath(const std::string& folder);

    /// A relative path names an asset; an absolute one stays as it is. So it is for all below.
    static std::string fullPath(const std::string& path);
    static bool exists(const std::string& path);

    /// What changes when a file is written again, in place or by a new file renamed over it.
    struct Stamp {
        uint64_t identity;
        int64_t size;
        int64_t changedAtNanoseconds;
        bool operator==(const Stamp&) const = default;
    };
    /// Nothing when there is no such file.
    static std::optional<Stamp> stampOf(const std::string& path);
    /// Nothing when it can't be read; `problem` then gets the reason.
    static std::optional<std::string> read(const std::string& path, std::string* problem = nullptr);
    /// The first `most` bytes, or all of a shorter file.
    static std::optional<std::string> readStart(const std::string& path, size_t most,
                                                std::string* problem = nullptr);
    /// As `read`, with one error line that has the path and the reason.
    static std::optional<std::string> readOrLog(const std::string& path);

    /// Writes a temporary file, syncs it and renames it, so that the file is always whole. False,
    /// and an error line, when that fails.
    static bool writeAtomically(const std::string& path, std::string_view bytes);

    /// The folder part of a path, with its slash; empty when there is none.
    static std::string folderOf(const std::string& path);
};

}  // namespace engine
