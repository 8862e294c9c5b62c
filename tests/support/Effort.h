#pragma once

#include <cstdlib>

/// How many trials a random test makes: what the environment variable says, or its usual share.
inline int effort(const char* variable, int usual) {
    const char* wanted = std::getenv(variable);
    return wanted ? std::atoi(wanted) : usual;
}
