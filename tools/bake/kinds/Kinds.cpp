/*
 * Ties the ending of a source's name to the function that bakes it, in one constant table.
 */
#include "tools/bake/kinds/Kinds.h"

#include "tools/bake/kinds/Font.h"
#include "tools/bake/kinds/Layout.h"
#include "tools/bake/kinds/Particles.h"
#include "tools/bake/kinds/Pictures.h"
#include "tools/bake/kinds/Skeleton.h"
#include "tools/bake/kinds/Verbatim.h"
#include "tools/bake/sound/Sounds.h"

namespace bake {

// "a.jpg.svg" ends in both ".svg" and ".jpg.svg", and so goes to bakeJpeg.
std::span<const Kind> allKinds() {
    // Where two suffixes fit a name, the longer one holds.
    static constexpr Kind KINDS[] = {
        {".svg", bakePng},
        {".jpg.svg", bakeJpeg},
        {".sheet/", bakeSheet, 2},
        {".rig.json", bakeSkeleton},
        {".layout.json", bakeLayout, 1, Stage::Checked},
        {".particles.json", bakeParticles, 1, Stage::Checked},
        {".font.json", bakeFont},
        {".csv", bakeTable},
        {".tmx", bakeTileMap},
        {".html", bakePage},
        {".abc", bakeTune},
        {".sfx", bakeEffect, 2},
        {".speech", bakeSpeechTable, 2},
    };
    // The span only points at the table, which must be static to outlive the call.
    return KINDS;
}

}  // namespace bake
