#pragma once

#include <string>

#include "engine/render/SpriteSheet.h"

namespace engine {

/// Frames by name. Sheets may use the same names: the sheet that was added last wins.
class SpriteFrameCache {
public:
    static SpriteFrameCache& get();

    /// Adds a sheet's frames, with the picture that is cached or else loaded now. Adding a sheet
    /// again makes its frames win again, and brings back those that were removed. False, and an
    /// error line, when it can't be loaded.
    bool addSheet(const std::string& listPath);
    /// Adds only the frames whose names are free. This is for the sheets that a layout or a
    /// skeleton brings along, which must not take names away from the scene's own.
    void addMissingFrames(const SpriteSheet& sheet);

    /// Null, and an error line, when there is no such frame.
    SpriteFrame* getFrame(const std::string& name) const;
    /// The same with no error line.
    SpriteFrame* findFrame(const std::string& name) const;
    size_t count() const { return _frames.size(); }

    void removeFrame(const std::string& name) { _frames.erase(name); }
    /// Forgets the frames that nothing else holds.
    void removeUnused();
    void removeAll() { _frames.clear(); }

private:
    SpriteSheet::Frames _frames;
};

}  // namespace engine
