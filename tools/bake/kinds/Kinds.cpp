#include "tools/bake/kinds/Kinds.h"

#include "tools/bake/kinds/Pictures.h"
#include "tools/bake/kinds/Verbatim.h"
#include "tools/bake/sound/Sounds.h"

namespace bake {

std::span<const Kind> allKinds() {
    // Where two suffixes fit a name, the longer one holds.
    static constexpr Kind kKinds[] = {
        {".svg", bakePng},   {".jpg.svg", bakeJpeg}, {".sheet/", bakeSheet},
        {".csv", bakeTable}, {".tmx", bakeTileMap},  {".html", bakePage},
        {".abc", bakeTune},  {".sfx", bakeEffect},   {".speech", bakeSpeechTable},
    };
    return kKinds;
}

}  // namespace bake
