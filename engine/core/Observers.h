#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

/// Handlers in the order of their coming, one for each owner, that last no longer than their
/// owners. The list may change while it is being told.
template <class Handler>
class Observers {
public:
    void add(Ref* owner, Handler handler) {
        remove(owner);
        _entries.push_back(std::make_shared<Entry>(Entry{owner, std::move(handler)}));
    }

    void remove(const Ref* owner) {
        for (const auto& entry : _entries) {
            if (entry->owner == owner) entry->owner = nullptr;
        }
        std::erase_if(_entries, [](const auto& entry) { return !entry->owner; });
    }

    /// Calls `tell(handler)` for those that are there now and still are at their turn.
    template <class Tell>
    void forEach(const Tell& tell) const {
        for (const auto& entry : std::vector(_entries)) {
            if (const Ptr<Ref> owner = entry->owner.get()) tell(entry->handler);
        }
    }

private:
    struct Entry {
        Weak<Ref> owner;
        Handler handler;
    };
    std::vector<std::shared_ptr<Entry>> _entries;
};

}  // namespace engine
