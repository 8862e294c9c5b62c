#pragma once

#include "Classes/libs/qob_extends/WzWidgetLayer.h"

namespace namespaceWz {

/// The base of everything playable: treatment scenes and mini-games. It can pause, and may have a
/// clock that ticks once a second.
class BaseGameLayer : public WzWidgetLayer {
public:
    /// Always false: a game layer starts with `initWithUI`.
    bool initWithFile(const std::string& /*path*/) override { return false; }
    /// An empty path gives a layer without a layout.
    virtual bool initWithUI(const std::string& path, bool timeUpdateEnabled);
    void onEnter() override;

    virtual int getLevelScore() = 0;
    virtual int getLevelEvaluation() = 0;
    virtual bool isGameSuccess() = 0;

    /// Stops this layer's own timers and listeners; its actions and its children go on. Both answer
    /// false, and do nothing, when the layer is in that state already.
    virtual bool pauseGame();
    virtual bool resumeGame();
    bool isGamePaused() const { return _paused; }

    virtual void resetGame() {}
    virtual void finishGame() {}
    virtual void nextLevel() {}

    /// The clock's tick.
    virtual void timeUpdate(float seconds);
    /// Starts or stops the clock. A clock that runs keeps its beat.
    void setTimeUpdateEnable(bool enable);

protected:
    /// In whole seconds, for the games that count down.
    int _timeLeft = 0;
    bool _paused = false;
    bool _gameFinished = false;
    /// Whether resuming starts the clock.
    bool _timeUpdateEnabled = false;

private:
    void freeze(bool frozen);
};

}  // namespace namespaceWz
