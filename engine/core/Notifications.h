#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Value.h"

namespace engine {

/// Messages by name between objects that don't know each other. An observer lasts until it is
/// removed or its owner is gone. One added during a post does not hear that post.
template <class Payload>
class Broadcast {
public:
    using Handler = std::function<void(const Payload&)>;

    /// Replaces the owner's earlier observer of that name.
    static void addObserver(Ref* owner, const std::string& name, Handler handler);
    static void removeObserver(const Ref* owner, const std::string& name);
    static void post(const std::string& name, const Payload& payload = {});
};

using Notifications = Broadcast<Value>;
/// The payload points at the sender's data, which lasts only as long as the call.
using CustomEvents = Broadcast<void*>;

}  // namespace engine
