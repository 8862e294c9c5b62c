/*
 * Loads several sheets into one set, all or none, and searches them in the order in which they
 * were listed, so an earlier sheet hides equal names in later ones.
 */
#include "engine/render/SheetSet.h"

namespace engine {

std::optional<SheetSet> SheetSet::load(const std::vector<std::string>& listPaths) {
    SheetSet set;
    for (const std::string& path : listPaths) {
        SpriteSheet* sheet = SpriteSheet::load(path);
        if (!sheet) return std::nullopt;
        set.sheets.emplace_back(sheet);
    }
    return set;
}

SpriteFrame* SheetSet::findFrame(const std::string& name) const {
    for (const auto& sheet : sheets) {
        if (SpriteFrame* frame = sheet->findFrame(name)) return frame;
    }
    return nullptr;
}

}  // namespace engine
