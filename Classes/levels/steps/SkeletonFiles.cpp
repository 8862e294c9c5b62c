/*
 * Reads skeleton files into the shared store, at once or through the root's asynchronous loading,
 * and removes them when the object is destroyed. Both ways go through `renew`, which notes the
 * file for that removal.
 */
#include "Classes/levels/steps/SkeletonFiles.h"

#include "Classes/framework/CustomLevelLayer.h"
#include "engine/skeleton/ArmatureStore.h"

namespace steps {

SkeletonFiles::~SkeletonFiles() {
    for (const auto& file : _files) ArmatureStore::remove(file);
}

std::string SkeletonFiles::fileOf(const std::string& name) const {
    return _folder + "/" + name + "/" + name + ".ExportJson";
}

std::string SkeletonFiles::pictureOf(const std::string& name) const {
    return _folder + "/" + name + "/_" + name + ".png";
}

void SkeletonFiles::load(const std::vector<std::string>& names) {
    for (const auto& name : names) ArmatureStore::add(renew(name));
}

void SkeletonFiles::loadAsync(CustomLevelLayer& root, const std::vector<std::string>& names) {
    for (const auto& name : names) root.addArmatureFileInfoAsync(renew(name));
}

const std::string& SkeletonFiles::renew(const std::string& name) {
    const std::string& file = _files.emplace_back(fileOf(name));
    // Dropped first, so that the caller reads the file anew. The returned reference holds only
    // until the next `renew`, which may move the strings.
    ArmatureStore::remove(file);
    return file;
}

}  // namespace steps
