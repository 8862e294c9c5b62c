/*
 * Lets actions be copied freely: the copies share one constant definition, and whatever changes
 * during a playing lives in the Seek that start returns. Reversing and easing don't alter an
 * action but build a new one around it.
 */
#include "engine/actions/Action.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

struct Action::Definition {
    double duration;
    Start start;
    Reverse reverse;
};

Action::Action()
    : Action(
          0, [](Playing&) { return [](double) {}; }, [] { return Action(); }) {}

Action::Action(double duration, Start start, Reverse reverse)
    : _definition(std::make_shared<const Definition>(
          Definition{std::max(0.0, duration), std::move(start), std::move(reverse)})) {}

double Action::getDuration() const {
    return _definition->duration;
}

Action::Seek Action::start(Playing& playing) const {
    return _definition->start(playing);
}

Action Action::reversed() const {
    if (_definition->reverse) return _definition->reverse();
    logError("an action that goes to a fixed state cannot be reversed");
    return {};
}

Action Action::eased(Ease ease) const {
    const double duration = getDuration();
    // Without a finite length above zero the division below gives no usable progress.
    if (duration == 0 || std::isinf(duration)) return *this;

    const auto start = [inner = *this, ease, duration](Playing& playing) {
        return [seek = inner.start(playing), ease, duration](double seconds) {
            // Only the time is bent: 1 second into 2, an ease that makes 0.25 of 0.5 seeks to 0.5
            // seconds.
            seek(duration * applyEase(ease, static_cast<float>(seconds / duration)));
        };
    };
    return {duration, start,
            [inner = *this, ease] { return inner.reversed().eased(mirrored(ease)); }};
}

}  // namespace engine
