#pragma once

#include <map>
#include <string>
#include <vector>

#include "tools/playtest/bench/Sample.h"
#include "tools/playtest/core/Runner.h"

namespace playtest {

/// Plays tours with a meter attached, and reports what each scene costs.
class Bench {
public:
    /// A tour repeats exactly, so each step counts with the fastest of its `runs`. That takes out
    /// most of what else the machine was doing.
    /// The report lists the `slowest` steps of each scene that misses its budget for own work.
    Bench(Runner& runner, int runs, int slowest)
        : _runner(runner), _runs(runs), _slowest(static_cast<size_t>(slowest)) {}

    void play(const TourDefinition& tour);
    void report() const;

private:
    std::vector<Sample> playOnce(const TourDefinition& tour);

    Runner& _runner;
    int _runs;
    size_t _slowest;
    std::map<std::string, std::vector<Sample>> _tours;
};

}  // namespace playtest
