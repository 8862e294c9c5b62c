/*
 * Sets up the engine for runs that repeat, with calendar, random seed and audio driver fixed, and
 * turns error lines into failures. Log lines, sounds and opened pages arrive through callbacks
 * that hold `this`, which is why the destructor takes them back. Errors gather in `_errors`, and
 * `checkLog` throws after a step unless they are tolerated.
 */
#include "tools/playtest/core/Game.h"

#include <cstdio>
#include <cstdlib>

#include "Classes/AdapterScreen.h"
#include "engine/audio/Audio.h"
#include "engine/core/Background.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/OffscreenView.h"
#include "engine/scene/Director.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"

using namespace engine;

namespace playtest {
namespace {

constexpr int64_t CALENDAR_START = 1'780'000'000;

}  // namespace

Game::Game(const Options& options, const std::string& dataFolder) {
    // SDL reads this when it opens audio, so it has to be set before that.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Files::setWritablePath(dataFolder);
    Background::setDeterministic(true);
    Clock::setCalendar(CALENDAR_START);
    seedRandom(options.seed);

    setLogSink([this](LogLevel level, const std::string& line) {
        // An empty text is found in every line, so without the first test every line would be
        // dropped.
        if (!_overlooked.empty() && line.find(_overlooked) != std::string::npos) return;
        if (level != LogLevel::Error) {
            if (showsDebugLines())
                std::fprintf(stderr, "%8.2f  %s\n", Clock::seconds(), line.c_str());
            return;
        }
        if (_overlookedLines.contains(line)) return;
        if (_toleratesErrors) _toleratedErrors.insert(line);
        // Stored even while errors are tolerated, so that `takeErrors` can hand the line over;
        // throwing is left to `checkLog`.
        _errors.push_back(line);
    });
    Audio::get().setObserver([this](const std::string& path) {
        sounds.push_back(path);
        noteStart(path);
    });
    Application::setPageOpener([this](const std::string& url) {
        openedPages.push_back(url);
        return true;
    });

    auto view = std::make_unique<OffscreenView>("Quilldale", options.frame);
    _view = view.get();
    Director::get().setView(std::move(view));
    AdapterScreen::getInstance()->setUpScreenAdapter(DESIGN_SIZE.width, DESIGN_SIZE.height);
}

Game::~Game() {
    quit();
    Audio::get().setObserver({});
    Audio::get().close();
    Application::setPageOpener({});
    setLogSink({});
}

void Game::launch() {
    if (!_application.launch()) throw Failure{"the game did not launch"};
}

void Game::quit() {
    Director::get().shutDown();
    Audio::get().stopAllEffects();
    Audio::get().stopMusic();
    Settings::get().reload();
}

void Game::step() {
    // A game that has ended or stands still takes no step, but its log is still checked.
    if (Director::get().isAnimating() && !Director::get().hasEnded()) {
        _stepWrapper([this] {
            Director::get().step();
            _view->record();
        });
        if (afterStep) afterStep();
    }
    checkLog();
}

void Game::noteStart(const std::string& path) {
    // Starts are compared within one step only, so the set is emptied when the step number
    // changes.
    if (const uint64_t step = Clock::steps(); step != _soundStep) {
        _soundStep = step;
        _startedThisStep.clear();
    }
    // Twice at once is the same sound 6 dB louder. A start after a stop in the same step is heard
    // once.
    if (!_startedThisStep.insert(path).second && Audio::get().countSounding(path) > 1) {
        // Goes straight to `_errors`, past the overlooked texts and lines of the log sink.
        _errors.push_back(path + " started twice in one step");
    }
}

void Game::checkLog() {
    // The lines stay in the list, so later calls throw again until `takeErrors` empties it.
    if (!_toleratesErrors && !_errors.empty()) throw Failure{"error line: " + _errors.front()};
}

std::vector<std::string> Game::takeErrors() {
    _toleratesErrors = false;
    return std::exchange(_errors, {});
}

}  // namespace playtest
