/*
 * Counts wild moves, completions and skips under each place name, and folds what the game looks
 * like before each wild move into one running hash. Two runs that print different fingerprints
 * have gone different ways, even if their tallies agree. A place gets its row with the first note
 * about it, of whichever kind.
 */
#include "tools/playtest/monkey/Logbook.h"

#include <bit>
#include <cinttypes>
#include <cstdio>

#include "Classes/SavedData.h"
#include "engine/core/Clock.h"
#include "tools/playtest/monkey/Glance.h"

namespace playtest {

void Logbook::noteWildMove() {
    const Glance glance;
    Place& place = _places[glance.placeName()];
    ++place.wildMoves;
    place.steps.insert(glance.stepName());

    mix(Clock::seconds());
    mix(saved::coins());
    mix(saved::gems());
    for (const Node* node : glance.nodes) {
        mix(node->getPositionX());
        mix(node->getPositionY());
    }
}

void Logbook::mix(double number) {
    constexpr uint64_t ODD_MULTIPLIER = 0x100000001b3;
    // The old value is rotated and multiplied before the new bits go in, so order counts: 1 and
    // then 2 gives another result than 2 and then 1.
    _fingerprint = std::rotl(_fingerprint, 17) * ODD_MULTIPLIER ^ std::bit_cast<uint64_t>(number);
}

void Logbook::print(double minutes) const {
    int wildMoves = 0, completions = 0;
    for (const auto& [name, place] : _places) {
        std::printf("  %-16s %5d wild moves %3d completed ", name.c_str(), place.wildMoves,
                    place.completions);
        for (const std::string& step : place.steps) std::printf(" %s", step.c_str());
        if (place.skips > 0) std::printf("; %d skipped at a dead end", place.skips);
        std::printf("\n");
        wildMoves += place.wildMoves;
        completions += place.completions;
    }
    std::printf(
        "  %.1f minutes, %d wild moves, %d scenes completed, %d ways to the map, "
        "fingerprint %016" PRIx64 "\n",
        minutes, wildMoves, completions, _waysToMap, _fingerprint);
    std::fflush(stdout);
}

}  // namespace playtest
