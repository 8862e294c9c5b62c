#pragma once

#include "Classes/libs/qob_extends/Touchable.h"
#include "engine/skeleton/Armature.h"

namespace namespaceWz {

/// A skeletal animation that can take touches.
class WzArmature : public Touchable<Armature> {
public:
    /// Null when no skeleton of that name has been loaded.
    static WzArmature* create(const std::string& name);

    /// Undoes the last `setTouchEnable`.
    void disableTouch() { removeNewestTouchListener(); }
};

}  // namespace namespaceWz
