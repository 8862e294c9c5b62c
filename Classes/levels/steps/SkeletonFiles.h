#pragma once

#include <string>
#include <utility>
#include <vector>

class CustomLevelLayer;

namespace steps {

/// A scene's member that keeps its skeletons loaded for as long as the scene lives. Each is read
/// afresh from "`folder`/`name`/`name`.ExportJson", since levels use the same names.
class SkeletonFiles {
public:
    explicit SkeletonFiles(std::string folder) : _folder(std::move(folder)) {}
    SkeletonFiles(const SkeletonFiles&) = delete;
    SkeletonFiles& operator=(const SkeletonFiles&) = delete;
    ~SkeletonFiles();

    std::string fileOf(const std::string& name) const;
    std::string pictureOf(const std::string& name) const;
    void load(const std::vector<std::string>& names);
    /// For a root's `loadResourcesAsync`: its `init` waits for these.
    void loadAsync(CustomLevelLayer& root, const std::vector<std::string>& names);

private:
    const std::string& renew(const std::string& name);

    std::string _folder;
    std::vector<std::string> _files;
};

}  // namespace steps
