#pragma once

#include <functional>
#include <string>

namespace engine {

class Armature;
struct Movement;

enum class MovementEvent { Start, Complete, LoopComplete };
enum class Loop { AsAuthored, Once, Forever };

/// Plays the movements of one skeleton, at 60 frames a second times its speed.
///
/// Events come in the steps after `play`, never from inside it, so handlers may be set afterwards.
/// A handler may replace itself, play another movement or remove the skeleton.
class MovementPlayer {
public:
    using MovementHandler =
        std::function<void(Armature*, MovementEvent, const std::string& movement)>;
    using FrameHandler = std::function<void(const std::string& event)>;

    explicit MovementPlayer(Armature& armature) : _armature(armature) {}
    MovementPlayer(const MovementPlayer&) = delete;
    MovementPlayer& operator=(const MovementPlayer&) = delete;

    /// Takes the movement's first pose at once and plays on from there, also after a pause. An
    /// unknown movement changes nothing and gives an error line.
    void play(const std::string& movement, Loop loop = Loop::AsAuthored);
    void play(int index, Loop loop = Loop::AsAuthored);
    /// Inside a frame event this stops exactly on the event's frame.
    void pause();
    void resume();
    /// Holds the present pose and sends no more events. Only `play` starts it again.
    void stop() { _state = State::Stopped; }
    /// Takes that frame's pose, and stays playing or paused. Events before it are passed over.
    void goToFrame(int frame);
    /// 1 at first. It holds for later movements too.
    void setSpeed(float speed);
    float getSpeed() const { return _speed; }

    /// Neither is true before the first movement, after `stop` or once a movement is complete.
    bool isPlaying() const { return _state == State::Playing; }
    bool isPaused() const { return _state == State::Paused; }
    int getCurrentFrame() const;
    /// The name of the movement played last; empty before the first.
    const std::string& getCurrentMovement() const;

    void setMovementHandler(MovementHandler handler) { _movementHandler = std::move(handler); }
    /// Sets a movement handler that hears only the complete event.
    void setCompleteHandler(std::function<void()> handler);
    void setFrameHandler(FrameHandler handler) { _frameHandler = std::move(handler); }

private:
    friend class Armature;
    enum class State { Stopped, Playing, Paused };

    void forget();
    void advance();
    bool passEventsUpTo(double frame);
    bool finishRound();
    bool announce(MovementEvent event);
    bool goesOnSince(unsigned jumps) const;
    void showFrame(double frame);

    Armature& _armature;
    const Movement* _movement = nullptr;
    State _state = State::Stopped;
    double _frame = 0;
    size_t _nextEvent = 0;
    unsigned _jumps = 0;  ///< Tells that a handler has played a movement or gone to a frame.
    float _speed = 1;
    bool _loops = false;
    bool _started = false;
    MovementHandler _movementHandler;
    FrameHandler _frameHandler;
};

}  // namespace engine
