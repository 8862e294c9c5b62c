#pragma once

#include <stdexcept>
#include <string>

namespace bake {

/// Why a source cannot be baked. It ends that one job; the baker adds the source's name.
class BakeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline std::string inQuotes(const std::string& text) {
    return '"' + text + '"';
}

/// Runs `work`, and puts `place` before the reason if it fails.
template <typename Work>
auto within(const std::string& place, Work&& work) {
    try {
        return work();
    } catch (const std::exception& error) {
        throw BakeError(place + ": " + error.what());
    }
}

}  // namespace bake
