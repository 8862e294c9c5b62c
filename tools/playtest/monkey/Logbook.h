#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>

namespace playtest {

/// Where the monkey has been.
class Logbook {
public:
    /// Notes the scene and the step into which a wild move is about to fall.
    void noteWildMove();
    /// A treatment scene was played to its end, after wild moves, without a skip.
    void noteCompletion(const std::string& place) { ++_places[place].completions; }
    /// A treatment scene that correct moves could not finish was skipped.
    void noteSkip(const std::string& place) { ++_places[place].skips; }
    void noteWayToMap() { ++_waysToMap; }

    /// A line for each scene, and one with the sums and the run's fingerprint.
    void print(double minutes) const;

private:
    struct Place {
        int wildMoves = 0;
        int completions = 0;
        int skips = 0;
        std::set<std::string> steps;
    };

    void mix(double number);

    std::map<std::string, Place> _places;
    int _waysToMap = 0;
    /// Of the time, the balances and the position of all that was in view, at each wild move.
    uint64_t _fingerprint = 0;
};

}  // namespace playtest
