#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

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

    /// Whole lines, one after another, each ending in a zero byte.
    template <size_t SIZE>
    class Lines {
    public:
        /// False, and nothing kept, when the line does not fit whole.
        bool add(std::string_view line) {
            if (line.find('\0') != std::string_view::npos || line.size() >= SIZE - _used) {
                return false;
            }
            _bytes[_used + line.copy(_bytes.data() + _used, line.size())] = 0;
            _used += line.size() + 1;
            return true;
        }
        std::vector<std::string> get() const {
            std::vector<std::string> lines;
            for (size_t at = 0; at < _used; at += lines.back().size() + 1) {
                lines.emplace_back(_bytes.data() + at);
            }
            return lines;
        }

    private:
        std::array<char, SIZE> _bytes{};
        size_t _used = 0;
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
    /// The different error lines that it provoked on purpose.
    Lines<64 * 1024> provokedErrors;
};

}  // namespace playtest
