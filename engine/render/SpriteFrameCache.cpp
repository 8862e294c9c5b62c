/*
 * Keeps one map of frames by name for the whole program. It holds the frames themselves, not the
 * sheets that they came from.
 */
#include "engine/render/SpriteFrameCache.h"

#include "engine/core/Log.h"

namespace engine {

SpriteFrameCache& SpriteFrameCache::get() {
    static SpriteFrameCache cache;
    return cache;
}

bool SpriteFrameCache::addSheet(const std::string& listPath) {
    const SpriteSheet* sheet = SpriteSheet::load(listPath);
    if (!sheet) return false;
    for (const auto& [name, frame] : sheet->getFrames()) {
        // A new name gets an empty entry here, which is why it is tested before the old frame is
        // kept.
        Ptr<SpriteFrame>& entry = _frames[name];
        if (entry) entry->keepUntilStepEnds();  // A caller may have just looked it up.
        entry = frame;
    }
    return true;
}

void SpriteFrameCache::addMissingFrames(const SpriteSheet& sheet) {
    // `insert` skips names that the map already has.
    _frames.insert(sheet.getFrames().begin(), sheet.getFrames().end());
}

SpriteFrame* SpriteFrameCache::findFrame(const std::string& name) const {
    const auto found = _frames.find(name);
    return found == _frames.end() ? nullptr : found->second.get();
}

SpriteFrame* SpriteFrameCache::getFrame(const std::string& name) const {
    SpriteFrame* frame = findFrame(name);
    if (!frame) logError("Cannot find the sprite frame %s: no added sheet has it", name.c_str());
    return frame;
}

void SpriteFrameCache::removeUnused() {
    // A count of 1 is the cache's own hold. A living sheet holds its frames too, so those stay.
    std::erase_if(_frames,
                  [](const auto& entry) { return entry.second->getReferenceCount() == 1; });
}

}  // namespace engine
