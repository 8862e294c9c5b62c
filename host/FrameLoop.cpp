/*
 * Drives the game by the clock: each turn of the loop hands out the waiting events, blocks while
 * the director is not animating, and then takes the steps that the elapsed time calls for.
 * Pictures are shown at the director's frame interval, which may span several steps. Minimising
 * and restoring the window move the application to the background and back. Waiting and advancing
 * share _lastAdvance, so that time spent stopped is not played afterwards.
 */
#include "host/FrameLoop.h"

#include <thread>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/storage/Settings.h"
#include "host/Window.h"

using namespace engine;
using Seconds = std::chrono::duration<double>;

FrameLoop::FrameLoop(Application& application, Window& window)
    : _application(application), _window(window), _controls(window) {}

void FrameLoop::run() {
    const Director& director = Director::get();
    while (!director.hasEnded()) {
        for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
        waitWhileStopped();
        advance();
    }
}

void FrameLoop::handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) return Director::get().end();
    if (event.type != SDL_WINDOWEVENT) return _controls.handle(event);

    switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED: setInBackground(true); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: setInBackground(false); break;
    }
}

void FrameLoop::setInBackground(bool inBackground) {
    // Only a real change passes. Maximising a window that was not minimised, for one, leaves the
    // flag false and ends here.
    if (std::exchange(_inBackground, inBackground) == inBackground) return;
    if (!inBackground) {
        Audio::get().wake();
        return _application.applicationWillEnterForeground();
    }

    _controls.letGo();
    _application.applicationDidEnterBackground();
    // The application's own background call leaves the music unpaused, so it is paused here. On
    // the way back the audio is woken first, because the application then resumes the music.
    Audio::get().pauseMusic();
    Audio::get().sleep();
    Settings::get().flush();  // There may never be another step.
}

void FrameLoop::waitWhileStopped() {
    const Director& director = Director::get();
    while (!director.isAnimating() && !director.hasEnded()) {
        if (SDL_Event event; SDL_WaitEvent(&event)) handle(event);
        // Without this, an hour spent minimised would reach the pacer as an hour of steps to catch
        // up on.
        _lastAdvance = Time::now();
    }
}

void FrameLoop::advance() {
    Director& director = Director::get();
    const Time::time_point now = Time::now();
    const int steps = _pacer.stepsFor(Seconds(now - std::exchange(_lastAdvance, now)).count());
    if (steps == 0) return std::this_thread::sleep_for(Seconds(_pacer.secondsUntilNextStep()));

    for (int i = 0; i < steps && !director.hasEnded(); ++i) {
        // Sent anew for each step, since the simulated tilt moves on by one step a call.
        _controls.sendAcceleration();
        director.step();
    }
    _stepsNotShown += steps;
    // At 60 steps a second, a frame interval of 1/30 s gives 2, so a picture is due after two
    // steps. Rounding absorbs the error of the division, and several steps taken at once still
    // make one picture.
    if (director.hasEnded() ||
        _stepsNotShown < std::lround(director.getFrameInterval() / Clock::STEP))
        return;

    _stepsNotShown = 0;
    _window.present();
    if (!std::exchange(_hasShownFrame, true)) logDebug("the first frame is shown");
    if (director.isDisplayingStats()) reportStatistics();
}

void FrameLoop::reportStatistics() {
    ++_framesSinceReport;
    // The second is measured in game steps, not by the clock.
    if (Clock::steps() - _reportedAtStep < Clock::STEPS_PER_SECOND) return;
    _reportedAtStep = Clock::steps();
    logDebug("%d frames a second, %d draw calls, %d textures", std::exchange(_framesSinceReport, 0),
             _window.getRenderer().countDrawCalls(), Texture::countAlive());
}
