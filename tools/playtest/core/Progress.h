#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace playtest {

/// How far a run has come. It lies in memory that the run's process shares with the runner, which
/// can therefore name the step even after a crash.
struct Progress {
    template <size_t SIZE>
    class Text {
    public:
        void operator=(const std::string& text) { _bytes[text.copy(_bytes.data(), SIZE - 1)] = 0; }
        const char* get() const { return _bytes.data(); }

    private:
        std::array<char, SIZE> _bytes{};
    };

    /// The middle of an interruptible step.
    struct Moment {
        Text<96> step;
        uint64_t clockStep = 0;
    };

    Text<96> step;
    Text<1024> failure;
    std::array<Moment, 256> moments;
    size_t momentCount = 0;

    // Of a run that has come to its end
    uint64_t clockSteps = 0;
    bool provokesErrors = false;
    /// The first of the different error lines that it provoked on purpose.
    std::array<Text<256>, 16> provokedErrors;
    size_t provokedErrorCount = 0;
};

}  // namespace playtest
