#pragma once

#include <map>
#include <string>

#include "engine/core/Ref.h"
#include "engine/render/SpriteFrame.h"

namespace engine {

/// The frames of one ".plist" sheet. Whoever holds a sheet finds its own frames in it, whatever
/// other sheets call theirs.
class SpriteSheet : public Ref {
public:
    using Frames = std::map<std::string, Ptr<SpriteFrame>>;

    /// The sheet of that list, shared with all who still hold it. Its picture comes through the
    /// texture cache. Null, and an error line, when either can't be loaded.
    static SpriteSheet* load(const std::string& listPath);
    /// The picture that goes with a list, for loading it in the background beforehand.
    static std::string picturePathOf(const std::string& listPath);
    /// Reads the list on the loader's thread, as its picture is about to be, so that `load` finds
    /// it read. Silent: a problem is told when the sheet is loaded. The lists read last are kept
    /// read for as long as their files do not change.
    static void readListAhead(const std::string& listPath);
    /// The same on this thread, for work that the loader's thread is doing already.
    static void readListHere(const std::string& listPath);

    explicit SpriteSheet(Frames frames) : _frames(std::move(frames)) {}

    /// Null, with no error line, when the sheet has no such frame.
    SpriteFrame* findFrame(const std::string& name) const;
    const Frames& getFrames() const { return _frames; }

private:
    Frames _frames;
};

}  // namespace engine
