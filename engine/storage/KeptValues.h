#pragma once

#include <algorithm>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>

#include "engine/core/Value.h"
#include "engine/storage/Files.h"

namespace engine {

/// What was parsed from the files read last, with a digest of their bytes, so that a file that has
/// changed is parsed again. For files that are read again and again. Safe on any thread.
class KeptValues {
public:
    explicit KeptValues(size_t most) : _most(most) {}

    /// What `parse(bytes, problem)` gave for the same bytes of the file before, or gives now. What
    /// has a problem is not kept.
    template <class Parse>
    Value parsed(const std::string& path, const std::string& bytes, std::string& problem,
                 Parse parse) {
        const std::string file = Files::fullPath(path);
        if (auto value = find(file, bytes)) return *value;
        Value value = parse(bytes, problem);
        if (problem.empty()) add(file, bytes, value);
        return value;
    }

private:
    std::optional<Value> find(const std::string& file, const std::string& bytes) {
        const size_t digest = digestOf(bytes);
        const std::scoped_lock lock(_mutex);
        const auto found = std::ranges::find_if(_kept, [&](const Kept& kept) {
            return kept.file == file && kept.size == bytes.size() && kept.digest == digest;
        });
        if (found == _kept.end()) return std::nullopt;
        std::rotate(found, found + 1, _kept.end());
        return _kept.back().value;
    }

    void add(std::string file, const std::string& bytes, Value value) {
        const size_t digest = digestOf(bytes);
        const std::scoped_lock lock(_mutex);
        if (_kept.size() == _most) _kept.pop_front();
        _kept.push_back({std::move(file), bytes.size(), digest, std::move(value)});
    }

    struct Kept {
        std::string file;
        size_t size;
        size_t digest;
        Value value;
    };

    static size_t digestOf(const std::string& bytes) { return std::hash<std::string>{}(bytes); }

    const size_t _most;
    std::mutex _mutex;
    std::deque<Kept> _kept;  ///< The one used last at the back.
};

}  // namespace engine
