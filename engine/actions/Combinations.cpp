/*
 * Builds compound actions out of simpler ones. Sequences, repeats and endless loops are all a
 * `Chain` over a shared list, while `together` hands the same time to several seeks. A seek is
 * told the seconds since its own start, not the time since the last call, so a compound turns its
 * time into that of its parts. Reverses are made when asked for, from the reversed parts.
 */
#include <algorithm>
#include <limits>

#include "engine/actions/Actions.h"
#include "engine/core/Clock.h"

namespace engine::act {
namespace {

using Actions = std::vector<Action>;

/// Plays `count` actions one after the other, going round the list as often as that takes. Time
/// left over at the end of one goes to the next.
class Chain {
public:
    Chain(Action::Playing& playing, std::shared_ptr<const Actions> actions, size_t count)
        : _playing(playing), _actions(std::move(actions)), _count(count) {}

    // With parts of 0.25 and 0.5 seconds, a call at 0.3 puts the first at its end, moves `_begin`
    // to 0.25, starts the second and puts that at 0.05.
    void operator()(double seconds) {
        while (_index < _count && !_playing.stopped) {
            // An empty list comes with a count of 0, so the remainder is never taken by zero.
            const Action& action = (*_actions)[_index % _actions->size()];
            if (!_seek) _seek = action.start(_playing);

            const double duration = action.getDuration();
            const bool finished = seconds - _begin >= duration - Action::TOLERANCE;
            _seek(finished ? duration : std::max(0.0, seconds - _begin));
            if (!finished) return;

            // The next turn starts the following action afresh, from the state this one has left.
            _seek = nullptr;
            _begin += duration;
            ++_index;
        }
    }

private:
    Action::Playing& _playing;
    std::shared_ptr<const Actions> _actions;
    size_t _count;
    size_t _index = 0;
    double _begin = 0;
    Action::Seek _seek;
};

Action chain(Actions actions, size_t count, double duration, Action::Reverse reverse) {
    // Each start makes its own `Chain`, with its own position, while the list is shared and stays
    // unchanged.
    const auto shared = std::make_shared<const Actions>(std::move(actions));
    return {duration, [=](Action::Playing& playing) { return Chain(playing, shared, count); },
            std::move(reverse)};
}

Actions eachReversed(const Actions& actions) {
    Actions reversed;
    for (auto action = actions.rbegin(); action != actions.rend(); ++action) {
        reversed.push_back(action->reversed());
    }
    return reversed;
}

}  // namespace

Action sequence(Actions actions) {
    double duration = 0;
    for (const Action& action : actions) duration += action.getDuration();
    return chain(actions, actions.size(), duration,
                 [actions] { return sequence(eachReversed(actions)); });
}

Action together(Actions actions) {
    double duration = 0;
    for (const Action& action : actions) duration = std::max(duration, action.getDuration());

    const auto start = [actions](Action::Playing& playing) {
        // As a chain of one, each stops at its own end.
        std::vector<Action::Seek> seeks;
        for (const Action& action : actions) seeks.push_back(repeat(action, 1).start(playing));
        return [seeks = std::move(seeks)](double seconds) {
            for (const Action::Seek& seek : seeks) seek(seconds);
        };
    };
    return {duration, start, [actions] { return together(eachReversed(actions)); }};
}

Action repeat(const Action& action, int times) {
    if (times <= 0) return {};
    return chain({action}, static_cast<size_t>(times), action.getDuration() * times,
                 [=] { return repeat(action.reversed(), times); });
}

Action forever(const Action& action) {
    // One that takes no time would never let the step end, so it is run once a step.
    const Action round = action.getDuration() > Action::TOLERANCE
                             ? action
                             : sequence(delay(static_cast<float>(Clock::STEP)), action);
    // The endless duration keeps `Schedule` from ending it. The reverse is made of `action`, not
    // `round`, which may hold the added delay.
    return chain({round}, std::numeric_limits<size_t>::max(),
                 std::numeric_limits<double>::infinity(),
                 [action] { return forever(action.reversed()); });
}

Action thereAndBack(const Action& action) {
    return sequence(action, action.reversed());
}

}  // namespace engine::act
