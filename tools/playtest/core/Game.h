#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Classes/AppDelegate.h"
#include "tools/playtest/core/Options.h"
#include "tools/playtest/scripted/ScriptedPlatform.h"

namespace engine {
class OffscreenView;
}

namespace playtest {

inline constexpr int MOST_DRAW_CALLS = 30;

/// The real game without a window: an offscreen view, a fixed clock and seed, a scripted platform
/// that answers as the desktop does, and a data folder of its own. There is one to a process.
class Game {
public:
    Game(const Options& options, const std::string& dataFolder);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;
    ~Game();

    /// Starts as the application does, at the start page.
    void launch();
    /// Ends the game and forgets all that was not saved.
    void quit();
    void enterBackground() { _application.applicationDidEnterBackground(); }
    void enterForeground() { _application.applicationWillEnterForeground(); }

    /// One step, and the recording of its frame. Throws a `Failure` after an error line.
    void step();
    /// The wrapper is handed each step to run, so that it can measure it.
    using StepWrapper = std::function<void(const std::function<void()>& step)>;
    void wrapSteps(StepWrapper wrapper) { _stepWrapper = std::move(wrapper); }
    /// Throws a `Failure` if there was an error line.
    void checkLog();
    /// Takes the error lines that a tour has provoked on purpose. Up to then they fail nothing.
    void tolerateErrors() { _toleratesErrors = _hasToleratedErrors = true; }
    std::vector<std::string> takeErrors();
    bool hasToleratedErrors() const { return _hasToleratedErrors; }
    /// Each different error line that came while they were tolerated.
    const std::set<std::string>& toleratedErrors() const { return _toleratedErrors; }
    /// From now on, error lines that hold this text fail nothing.
    void overlookErrorsAbout(std::string text) { _overlooked = std::move(text); }
    /// From now on, this very error line fails nothing.
    void overlookError(std::string line) { _overlookedLines.insert(std::move(line)); }

    engine::OffscreenView& view() { return *_view; }
    ScriptedPlatform& platform() { return _platform; }
    /// Every effect and piece of music that has started, and every page that was opened. A file
    /// that starts twice in one step, while the first still sounds, fails as an error line does.
    std::vector<std::string> sounds;
    std::vector<std::string> openedPages;
    /// Called after each step, when all that it changed has been saved.
    std::function<void()> afterStep;

private:
    void noteStart(const std::string& path);

    ScriptedPlatform _platform;
    AppDelegate _application;
    engine::OffscreenView* _view = nullptr;
    StepWrapper _stepWrapper = [](const auto& step) { step(); };
    std::vector<std::string> _errors;
    bool _toleratesErrors = false;
    bool _hasToleratedErrors = false;
    std::set<std::string> _toleratedErrors;
    std::string _overlooked;
    std::set<std::string> _overlookedLines;
    uint64_t _soundStep = UINT64_MAX;
    std::set<std::string> _startedThisStep;
};

}  // namespace playtest
