#pragma once

#include "tools/playtest/core/Catalogue.h"
#include "tools/playtest/core/Options.h"
#include "tools/playtest/core/Progress.h"

namespace playtest {

/// Plays each tour in a process of its own, so that none depends on another and a crash fails just
/// that one. It prints a line for each run, and counts them.
class Runner {
public:
    explicit Runner(Options options) : _options(std::move(options)) {}

    void play(const TourDefinition& tour);
    /// Plays the tour, and then again for each of its interruptions in each interruptible step.
    void interrupt(const TourDefinition& tour);
    /// Answers what the run left of its progress; its `failure` is empty when it passed.
    Progress run(const std::string& tourName, const std::string& label, const Script& script);

    /// Prints the closing line and answers the exit status.
    int conclude() const;

private:
    Options _options;
    int _passed = 0;
    int _failed = 0;
};

}  // namespace playtest
