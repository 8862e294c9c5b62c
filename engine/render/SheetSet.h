#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/SpriteSheet.h"

namespace engine {

/// The sheets in which a skeleton or a layout looks up its frames.
struct SheetSet {
    /// Nothing, and an error line, when one of them can't be loaded.
    static std::optional<SheetSet> load(const std::vector<std::string>& listPaths);

    /// From the first sheet that has it. Null, with no error line, when none has.
    SpriteFrame* findFrame(const std::string& name) const;

    std::vector<Ptr<SpriteSheet>> sheets;
};

}  // namespace engine
