#pragma once

#include "tools/bake/rig/Rig.h"

namespace bake::rig {

/// Bones are drawn at even z, which leaves room for a track to put one between two others.
constexpr int kZStep = 2;

/// Turns a rig's movements, with the clips that they use, into plain tracks.
class Choreographer {
public:
    /// Checks every clip against the bones, used or not. Throws BakeError, as does movements().
    explicit Choreographer(const Rig& rig);

    /// As a skeleton file has them.
    Json movements();

private:
    const Clip& flatClip(const std::string& name);
    Clip flatten(const Clip& clip);
    int naturalLength(const Clip& clip);
    void play(Clip& into, const Clip& clip, double start) const;
    void playOnce(Clip& into, const Clip& clip, double start, double stretch) const;
    Track lookedUp(Track track, const std::string& bone, const std::string& property) const;
    double restValue(const std::string& bone, const std::string& property) const;

    const Rig& _rig;
    std::map<std::string, std::optional<Clip>> _flatClips;  ///< empty while it is being made
};

}  // namespace bake::rig
