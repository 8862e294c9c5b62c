/*
 * Keeps the tours in one list sorted by name, which `Listed` objects fill and `catalogue` hands
 * out.
 */
#include "tools/playtest/core/Catalogue.h"

#include <algorithm>

namespace playtest {
namespace {

std::vector<TourDefinition>& tours() {
    // Built on the first call, so a static `Listed` in any file can use it, whichever is
    // constructed first.
    static std::vector<TourDefinition> all;
    return all;
}

}  // namespace

const std::vector<TourDefinition>& catalogue() {
    return tours();
}

Listed::Listed(TourDefinition definition) {
    const auto place =
        std::ranges::upper_bound(tours(), definition.name, {}, &TourDefinition::name);
    tours().insert(place, std::move(definition));
}

}  // namespace playtest
