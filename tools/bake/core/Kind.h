#pragma once

#include <string_view>

namespace bake {

class Job;

enum class Stage {
    Plain,    ///< needs only art/
    Checked,  ///< is checked against what the plain stage has baked
};

/// A kind of source, known by the end of its name.
struct Kind {
    std::string_view suffix;  ///< ends in '/' if the source is a folder
    void (*bake)(Job&);       ///< throws BakeError
    int version = 1;          ///< raised when the same source should now give another result
    Stage stage = Stage::Plain;
};

}  // namespace bake
