#pragma once

#include <functional>

#include "Classes/Engine.h"

namespace namespaceWz {

/// Gives a kind of node touch callbacks of its own.
template <class NodeKind>
class Touchable : public NodeKind {
public:
    using TouchBegan = std::function<bool(const Touch&)>;
    using TouchCallback = std::function<void(const Touch&)>;

    /// `began` hears touches anywhere on the screen, and swallows those it answers with true. Each
    /// call adds a further listener.
    void setTouchEnable(TouchBegan began, TouchCallback moved = {}, TouchCallback ended = {},
                        TouchCallback cancelled = {}) {
        _touchListener = this->addTouchListener(
            {std::move(began), std::move(moved), std::move(ended), std::move(cancelled)});
    }

protected:
    void removeNewestTouchListener() {
        if (_touchListener) _touchListener->remove();
        _touchListener = nullptr;
    }

private:
    Weak<TouchListener> _touchListener;
};

}  // namespace namespaceWz
