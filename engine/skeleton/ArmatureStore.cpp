/*
 * Keeps loaded skeletons in one list, in the order of their adding, and looks them up by name from
 * the back. Both ways of adding end in `putLast`, and a newly read skeleton gets there only once
 * its frames are loaded. The background way reads the file first, then has `carryOn` fetch one
 * picture after another, each callback starting the next. The list has no lock: work handed to the
 * background does not touch it, only the follow-ups do.
 */
#include "engine/skeleton/ArmatureStore.h"

#include <algorithm>
#include <vector>

#include "engine/core/Background.h"
#include "engine/render/SpriteSheet.h"
#include "engine/render/TextureCache.h"
#include "engine/skeleton/SkeletonReader.h"

namespace engine {
namespace {

struct Entry {
    std::string path;
    std::shared_ptr<const SkeletonData> skeleton;
};

/// The oldest first.
std::vector<Entry>& entries() {
    static std::vector<Entry> all;
    return all;
}

std::shared_ptr<const SkeletonData> findFile(const std::string& path) {
    const auto found = std::ranges::find(entries(), path, &Entry::path);
    return found == entries().end() ? nullptr : found->skeleton;
}

void putLast(const std::string& path, std::shared_ptr<const SkeletonData> skeleton) {
    // Removing first keeps one entry per path and moves a file that is added again to the end,
    // where `find` looks first. The caller's pointer keeps the skeleton alive in between.
    ArmatureStore::remove(path);
    entries().push_back({path, std::move(skeleton)});
}

bool addWithFrames(const std::string& path, std::unique_ptr<SkeletonData> skeleton) {
    // A failure returns before the list is touched, so an earlier entry for this path remains.
    if (!skeleton || !loadSkeletonFrames(*skeleton, path)) return false;
    putLast(path, std::move(skeleton));
    return true;
}

/// A background load whose file has been read.
struct Load {
    std::string path;
    Weak<Ref> owner;
    ArmatureStore::Completion completion;
    std::unique_ptr<SkeletonData> skeleton;
    std::vector<Ptr<Texture>> pictures;  ///< Held, so that no purge takes them meanwhile.
};

/// Asks for the next sheet's picture, and finishes the load when none is left.
void carryOn(const std::shared_ptr<Load>& load) {
    // With the owner gone the chain ends here, and the load is freed with its last callback.
    if (!load->owner) return;
    // The number of pictures held is also the index of the next sheet: with two sheets, 0 and 1
    // each ask for a picture and 2 finishes. A null skeleton means that the file or a picture
    // failed; it goes the same way, and `addWithFrames` answers false.
    if (!load->skeleton || load->pictures.size() == load->skeleton->sheets.size()) {
        const bool loaded = addWithFrames(load->path, std::move(load->skeleton));
        if (load->completion) load->completion(loaded);
        return;
    }
    const std::string& sheet = load->skeleton->sheets[load->pictures.size()];
    TextureCache::get().addImageAsync(SpriteSheet::picturePathOf(sheet), load->owner,
                                      [load](Texture* picture) {
                                          if (picture) load->pictures.emplace_back(picture);
                                          else load->skeleton.reset();
                                          carryOn(load);
                                      });
}

}  // namespace

bool ArmatureStore::add(const std::string& path) {
    auto present = findFile(path);
    if (!present) return addWithFrames(path, readSkeleton(path));
    putLast(path, std::move(present));
    return true;
}

void ArmatureStore::addAsync(const std::string& path, Ref* owner, Completion completion) {
    auto load = std::make_shared<Load>(Load{path, owner, std::move(completion)});
    if (auto present = findFile(path)) {
        // It is put in again on completion: a scene that is leaving may remove it before then.
        Background::run([] {},
                        [load, present] {
                            if (!load->owner) return;
                            putLast(load->path, present);
                            if (load->completion) load->completion(true);
                        });
        return;
    }
    // Both callbacks share this holder: the first fills it, and the second empties it into the
    // load.
    auto result = std::make_shared<std::unique_ptr<SkeletonData>>();
    Background::run(
        [result, path] {
            *result = readSkeleton(path);
            // Its sheets are loaded on the main thread, when its pictures are in.
            if (*result) {
                for (const std::string& sheet : (*result)->sheets) SpriteSheet::readListHere(sheet);
            }
        },
        [result, load] {
            load->skeleton = std::move(*result);
            carryOn(load);
        });
}

void ArmatureStore::remove(const std::string& path) {
    // Only the store's share is dropped; whoever else holds the skeleton keeps it alive.
    std::erase_if(entries(), [&path](const Entry& entry) { return entry.path == path; });
}

void ArmatureStore::clear() {
    entries().clear();
}

std::shared_ptr<const SkeletonData> ArmatureStore::find(const std::string& name) {
    for (auto entry = entries().rbegin(); entry != entries().rend(); ++entry) {
        if (entry->skeleton->name == name) return entry->skeleton;
    }
    return nullptr;
}

}  // namespace engine
