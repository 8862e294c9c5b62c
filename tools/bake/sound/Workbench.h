#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace bake::sound {

/// A temporary folder in which outside programs are run on files. Failures are BakeErrors.
class Workbench {
public:
    Workbench();
    ~Workbench();
    Workbench(const Workbench&) = delete;
    Workbench& operator=(const Workbench&) = delete;

    std::string pathOf(const std::string& name) const { return _folder / name; }
    void put(const std::string& name, std::string_view bytes) const;
    std::string get(const std::string& name) const;

    /// Runs a program in the folder, without a shell, and gives what it printed.
    std::string run(std::vector<std::string> command) const;

private:
    std::filesystem::path _folder;
};

}  // namespace bake::sound
