/*
 * Resolves paths against two folders and reads and writes whole files through POSIX descriptors.
 * Every path goes through `fullPath`, so a relative one lands in the asset folder. `OpenFile` owns
 * the descriptor and leaves the reason for a failure in `errno`, from where `lastProblem` takes
 * it. Both folders have defaults that are worked out on first use, and the functions that set them
 * must not run while other threads read them.
 */
#include "engine/storage/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Holds one descriptor and closes it at the end of its scope. A failed open is not reported at
// once: the descriptor is then negative and each operation returns false, with `errno` still
// telling why.
class OpenFile {
public:
    OpenFile(const std::string& path, int flags)
        : _descriptor(::open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        // Closing may change `errno`. Callers ask for the reason after a temporary `OpenFile` is
        // already gone, so it is put back.
        const int reason = errno;
        if (_descriptor >= 0) ::close(_descriptor);
        errno = reason;
    }

    /// Up to `most` bytes, read straight into `bytes`: sized by the file, a large one is neither
    /// copied through a buffer nor grown step by step.
    bool readAll(std::string& bytes, size_t most = std::string::npos) const {
        constexpr size_t SMALLEST_ROOM = 16 * 1024;
        if (_descriptor < 0) return false;
        struct stat status {};
        // Only a regular file has a size to go by. Pipes and the like start with the smallest room
        // and double it.
        const bool isSized = ::fstat(_descriptor, &status) == 0 && S_ISREG(status.st_mode);
        // One byte more than the file has, so that its end is seen without another allocation.
        const size_t expected = isSized ? static_cast<size_t>(status.st_size) + 1 : SMALLEST_ROOM;
        size_t filled = 0;
        bytes.clear();
        while (filled < most) {
            if (filled == bytes.size()) {
                // A file of 100,000 bytes gets room for 100,001: the first read can fill all but
                // one byte, and the next returns 0 and ends the loop. `most` caps the room, so no
                // read goes past it.
                bytes.resize(std::min(most, std::max({expected, filled * 2, SMALLEST_ROOM})));
            }
            const ssize_t count = ::read(_descriptor, bytes.data() + filled, bytes.size() - filled);
            if (count == 0) break;
            // A read may bring less than was asked for, so the loop goes on from `filled`. One
            // interrupted by a signal is simply tried again.
            if (count > 0) filled += static_cast<size_t>(count);
            else if (errno != EINTR) return false;
        }
        // Cuts off the room that was not filled.
        bytes.resize(filled);
        return true;
    }

    bool writeAll(std::string_view bytes) const {
        while (_descriptor >= 0) {
            if (bytes.empty()) return true;
            // A write may take only part of the bytes; what is left goes into the next round.
            const ssize_t count = ::write(_descriptor, bytes.data(), bytes.size());
            if (count >= 0) bytes.remove_prefix(static_cast<size_t>(count));
            else if (errno != EINTR) break;
        }
        return false;
    }

    bool sync() const { return _descriptor >= 0 && ::fsync(_descriptor) == 0; }

private:
    int _descriptor;
};

std::string lastProblem() {
    return std::generic_category().message(errno);
}

std::string withSlash(const std::string& folder) {
    return folder.ends_with('/') ? folder : folder + '/';
}

std::string defaultAssetRoot() {
    std::error_code ignored;
    // If the link can't be read the path is empty, and "assets" is then sought in the working
    // directory.
    const fs::path folder = fs::read_symlink("/proc/self/exe", ignored).parent_path();
    const fs::path beside = folder / "assets";
    const fs::path installed = folder.parent_path() / "share/quilldale/assets";
    // For /usr/bin/game this looks for /usr/bin/assets first and under /usr/share second. When
    // neither exists the first is kept.
    const bool isInstalled = !fs::exists(beside, ignored) && fs::exists(installed, ignored);
    return withSlash(isInstalled ? installed : beside);
}

std::string defaultWritablePath() {
    // The XDG rules say to ignore a relative path.
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && dataHome[0] == '/') return withSlash(dataHome) + "quilldale/";
    const char* home = std::getenv("HOME");
    // Without a usable home the data goes below /tmp, so that the path is absolute in any case.
    return withSlash(home && home[0] == '/' ? home : "/tmp") + ".local/share/quilldale/";
}

// Never destroyed: the loader's thread may still read while the process ends.
std::string& assetRoot() {
    static auto* root = new std::string(defaultAssetRoot());
    return *root;
}

std::string& writablePath() {
    static auto* path = new std::string;
    return *path;
}

}  // namespace

const std::string& Files::getAssetRoot() {
    return assetRoot();
}

void Files::setAssetRoot(const std::string& folder) {
    // `fullPath` joins by plain concatenation and needs the slash.
    assetRoot() = withSlash(folder);
}

const std::string& Files::getWritablePath() {
    // Empty means not set yet. `setWritablePath` leaves at least a slash, so the default is worked
    // out once.
    if (writablePath().empty()) setWritablePath(defaultWritablePath());
    return writablePath();
}

void Files::setWritablePath(const std::string& folder) {
    // A folder that can't be made is reported by the first write.
    std::error_code ignored;
    // Made absolute, because `fullPath` would take a relative folder for one among the assets.
    writablePath() = withSlash(fs::absolute(folder, ignored));
    fs::create_directories(folder, ignored);
}

std::string Files::fullPath(const std::string& path) {
    return path.starts_with('/') ? path : assetRoot() + path;
}

bool Files::exists(const std::string& path) {
    std::error_code ignored;
    // A folder doesn't count, and a link counts by what it leads to.
    return fs::is_regular_file(fullPath(path), ignored);
}

std::optional<Files::Stamp> Files::stampOf(const std::string& path) {
    constexpr int64_t NANOSECONDS = 1'000'000'000;
    struct stat status {};
    if (::stat(fullPath(path).c_str(), &status) != 0) return std::nullopt;
    // Seconds and nanoseconds become one number: 2 s and 5 ns give 2,000,000,005.
    return Stamp{status.st_ino, status.st_size,
                 status.st_mtim.tv_sec * NANOSECONDS + status.st_mtim.tv_nsec};
}

std::optional<std::string> Files::read(const std::string& path, std::string* problem) {
    std::string bytes;
    if (OpenFile(fullPath(path), O_RDONLY).readAll(bytes)) return bytes;
    if (problem) *problem = lastProblem();
    return std::nullopt;
}

std::optional<std::string> Files::readStart(const std::string& path, size_t most,
                                            std::string* problem) {
    std::string bytes;
    if (OpenFile(fullPath(path), O_RDONLY).readAll(bytes, most)) return bytes;
    if (problem) *problem = lastProblem();
    return std::nullopt;
}

std::optional<std::string> Files::readOrLog(const std::string& path) {
    std::string problem;
    auto bytes = read(path, &problem);
    if (!bytes) logError("%s: %s", path.c_str(), problem.c_str());
    return bytes;
}

bool Files::writeAtomically(const std::string& path, std::string_view bytes) {
    const std::string target = fullPath(path);
    // The temporary file lies in the target's own folder, as a rename can't cross file systems.
    const std::string temporary = target + ".tmp";
    const OpenFile file(temporary, O_WRONLY | O_CREAT | O_TRUNC);
    // The order matters: the bytes must be on the disk before the rename, or a power cut could
    // leave the new name on an incomplete file. Until the rename the old file stays untouched.
    if (!file.writeAll(bytes) || !file.sync() || ::rename(temporary.c_str(), target.c_str()) != 0) {
        // It names the folder, so that a full disk is one problem and not one for each file.
        const std::string problem = lastProblem();
        logError("Files cannot be saved in %s: %s", folderOf(target).c_str(), problem.c_str());
        ::unlink(temporary.c_str());
        return false;
    }
    // The rename itself lasts through a power cut only once its folder is synced.
    OpenFile(folderOf(target), O_RDONLY | O_DIRECTORY).sync();
    return true;
}

std::string Files::folderOf(const std::string& path) {
    // Without a slash `rfind` gives `npos`, and adding 1 wraps it to 0, so the result is empty.
    // "a/b.json" gives "a/".
    return path.substr(0, path.rfind('/') + 1);
}

}  // namespace engine
