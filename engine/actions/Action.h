#pragma once

#include <functional>
#include <memory>

#include "engine/actions/Easing.h"

namespace engine {

class Node;

/// A description of something that a node does over time. It is a value: copy it, keep it, run it
/// on many nodes. Actions.h has the vocabulary.
class Action {
public:
    /// One playing of an action.
    struct Playing {
        Node& node;
        bool stopped = false;  ///< Set when a callback inside the action has stopped it.
    };
    /// Brings the node to its state at that many seconds from the start.
    using Seek = std::function<void(double seconds)>;
    /// Notes the node's state at the moment when the action begins.
    using Start = std::function<Seek(Playing&)>;
    using Reverse = std::function<Action()>;

    /// Times this close count as the same. Durations are floats, so 0.1 s is not quite six steps.
    static constexpr double TOLERANCE = 1e-5;

    /// An action that does nothing and takes no time.
    Action();
    Action(double duration, Start start, Reverse reverse = {});

    /// In seconds; infinite for one that runs for ever.
    double getDuration() const;
    Seek start(Playing& playing) const;

    /// The action that undoes this one. Those that go *to* a state have none: that is an error.
    Action reversed() const;
    Action eased(Ease ease) const;

private:
    struct Definition;
    std::shared_ptr<const Definition> _definition;
};

}  // namespace engine
