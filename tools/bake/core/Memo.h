#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace bake {

/// Values that are worked out once for each key, however many threads ask.
template <typename Value>
class Memo {
public:
    /// If `make` throws, nothing is kept and the next caller tries again.
    template <typename Make>
    const Value& get(const std::string& key, Make&& make) {
        Slot& slot = slotOf(key);
        const std::lock_guard lock(slot.mutex);
        if (!slot.value) slot.value.emplace(make());
        return *slot.value;
    }

private:
    struct Slot {
        std::mutex mutex;
        std::optional<Value> value;
    };

    Slot& slotOf(const std::string& key) {
        const std::lock_guard lock(_mutex);
        return _slots[key];
    }

    std::mutex _mutex;
    std::map<std::string, Slot> _slots;
};

}  // namespace bake
