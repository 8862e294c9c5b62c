#pragma once

#include <vector>

#include "engine/core/Ref.h"

namespace namespaceWz {

class CoverLayer;

/// The open covers in the order of their making. It doesn't keep them alive, and one that is
/// destroyed without closing drops out.
class BackStack {
public:
    static BackStack* getInstance();
    static void destroy();

    /// Does nothing when the layer is on top already.
    void pushBackLayer(CoverLayer* layer);
    /// Both answer null when no cover is open.
    CoverLayer* popBackLayer();
    CoverLayer* getTopBackLayer();

private:
    std::vector<engine::Weak<CoverLayer>> _layers;
};

}  // namespace namespaceWz
