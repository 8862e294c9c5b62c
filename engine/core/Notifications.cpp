/*
 * Keeps a list of handlers for each message name, separately for each handler type, and passes
 * adding, removing and posting on to that list.
 */
#include "engine/core/Notifications.h"

#include "engine/core/Observers.h"

namespace engine {
namespace {

template <class Handler>
Observers<Handler>& observersOf(const std::string& name) {
    static auto* byName = new std::map<std::string, Observers<Handler>>;
    // A new name gets an empty list, and the map's references survive that insertion, so a handler
    // may add other names during a post.
    return (*byName)[name];
}

}  // namespace

template <class Payload>
void Broadcast<Payload>::addObserver(Ref* owner, const std::string& name, Handler handler) {
    observersOf<Handler>(name).add(owner, std::move(handler));
}

template <class Payload>
void Broadcast<Payload>::removeObserver(const Ref* owner, const std::string& name) {
    observersOf<Handler>(name).remove(owner);
}

template <class Payload>
void Broadcast<Payload>::post(const std::string& name, const Payload& payload) {
    observersOf<Handler>(name).forEach([&payload](const Handler& handler) { handler(payload); });
}

// The member functions are defined here, so a payload type links only with such a line.
template class Broadcast<Value>;
template class Broadcast<void*>;

}  // namespace engine
