/*
 * Runs outside programs on files in a temporary folder that lives as long as the Workbench. Input
 * goes in with put(), run() starts a program there and waits for it, and get() fetches what it
 * made. The program's output passes through a log file in the same folder, which each run
 * overwrites.
 */
#include "tools/bake/sound/Workbench.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "tools/bake/core/BakeError.h"
#include "tools/bake/core/Files.h"

namespace bake::sound {
namespace {

constexpr const char* LOG = "printed.txt";

// The arguments point into the strings of `command`, which must therefore outlive the spawn call.
// The list ends with a null pointer, as posix_spawnp requires.
pid_t start(std::vector<std::string>& command, const std::filesystem::path& folder) {
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t setUp;
    posix_spawn_file_actions_init(&setUp);
    // The actions run in the order they are added. The folder is entered first, so that LOG, a
    // relative name, is opened inside it.
    posix_spawn_file_actions_addchdir_np(&setUp, folder.c_str());
    posix_spawn_file_actions_addopen(&setUp, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&setUp, STDOUT_FILENO, LOG, O_WRONLY | O_CREAT | O_TRUNC,
                                     S_IRUSR | S_IWUSR);
    // This must follow the opening of the log, so that errors land there too.
    posix_spawn_file_actions_adddup2(&setUp, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int error =
        posix_spawnp(&child, arguments[0], &setUp, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&setUp);
    // posix_spawnp returns the error number itself.
    if (error != 0) {
        throw BakeError("cannot run " + command[0] + ": " + std::system_category().message(error));
    }
    return child;
}

}  // namespace

Workbench::Workbench() {
    std::string pattern = std::filesystem::temp_directory_path() / "quilldale-sound-XXXXXX";
    // mkdtemp writes the real name over the X's, so `pattern` is the folder's path afterwards.
    if (!mkdtemp(pattern.data())) throw BakeError("cannot make the folder " + pattern);
    _folder = pattern;
}

Workbench::~Workbench() {
    std::error_code ignored;
    // With an error code, a failed removal does not throw out of the destructor.
    std::filesystem::remove_all(_folder, ignored);
}

void Workbench::put(const std::string& name, std::string_view bytes) const {
    writeFile(pathOf(name), bytes);
}

std::string Workbench::get(const std::string& name) const {
    auto bytes = readFile(pathOf(name));
    if (!bytes) throw BakeError(name + " was not made");
    return *std::move(bytes);
}

std::string Workbench::run(std::vector<std::string> command) const {
    const pid_t child = start(command, _folder);
    int status = 0;
    // A program ended by a signal has no exit status and counts as failed.
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw BakeError(command[0] + " failed: " + get(LOG));
    }
    return get(LOG);
}

}  // namespace bake::sound
