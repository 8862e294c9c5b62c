#pragma once

#include <string>
#include <vector>

/// A kind of file that is parsed, and what the game does with one.
struct Kind {
    const char* name;
    const char* suffix;
    /// Tells it from other files with that suffix.
    const char* mark;
    /// Loads it and puts it to use in the running scene. False when it was refused.
    bool (*use)(const std::string& path);
    /// Its mutants in one round; fewer of what is slow.
    int mutants;
    /// Then nearly every mutant is refused.
    bool hasChecksum = false;
};

const std::vector<Kind>& allKinds();
