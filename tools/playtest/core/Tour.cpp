/*
 * Carries a script through the game while keeping the runner's record up to date. A step closes
 * the one before it, renews the alarm, notes its name and draws a picture. Closing an
 * interruptible step stores the clock step at its middle; a later run with that number throws
 * Interrupted from stepGame when the clock gets there. This only works if both runs take the same
 * course, which finish checks.
 */
#include "tools/playtest/core/Tour.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/render/OffscreenView.h"
#include "engine/scene/Director.h"
#include "engine/ui/Widget.h"

using namespace engine;

namespace playtest {
namespace {

/// Real time. When a step takes this long the game hangs, and the alarm ends the run's process.
constexpr unsigned MOST_SECONDS_A_STEP = 600;

std::string asFileName(std::string text) {
    std::ranges::replace_if(
        text, [](unsigned char c) { return !std::isalnum(c); }, '_');
    return text;
}

}  // namespace

Tour::Tour(Game& game, std::string name, const Options& options, Progress& progress)
    : _game(game), _name(std::move(name)), _options(options), _progress(progress) {
    alarm(MOST_SECONDS_A_STEP);
}

void Tour::launch() {
    _game.launch();
    waitForTransition();
}

void Tour::startAt(Scene* scene) {
    _game.checkLog();
    expect(scene != nullptr, "the scene could be made");
    Director::get().runScene(scene);
    waitForTransition();
}

void Tour::restart() {
    release();
    _game.quit();
    launch();
}

void Tour::waitForTransition() {
    waitUntil("the change of scene", [] { return !Director::get().isInTransition(); });
}

void Tour::step(const std::string& name) {
    // This must come before the new name is stored, because the moment takes its label from the
    // name still in the record.
    closeStep();
    alarm(MOST_SECONDS_A_STEP);
    _progress.step = name;
    logDebug("-- %s", name.c_str());
    // Moments are only gathered in a run that is not itself to be interrupted.
    if (_interruptible && !_interruptAt) _interruptibleSince = Clock::steps();
    // A step named before the launch has no scene to draw yet.
    if (Director::get().getRunningScene()) shot(name);
}

void Tour::shot(const std::string& name) {
    if (_interruptAt) return;
    if (_options.shotFolder.empty()) {
        _game.view().render();
    } else if (const auto image = _game.view().capture()) {
        const std::filesystem::path folder = std::filesystem::absolute(_options.shotFolder);
        std::error_code ignored;  // Saving reports a folder that could not be made.
        std::filesystem::create_directories(folder, ignored);
        image->save(folder / format("%s_%02d_%s.png", _name.c_str(), ++_shotCount,
                                    asFileName(name).c_str()));
    }
    _game.checkLog();
}

void Tour::setInterruptible(bool interruptible) {
    closeStep();
    _interruptible = interruptible;
}

void Tour::closeStep() {
    // Taking the start out makes a second close harmless. A step during which the clock stood
    // still has no middle and leaves no moment.
    const auto since = std::exchange(_interruptibleSince, std::nullopt);
    if (!since || *since == Clock::steps()) return;
    // Only whole campaigns have more steps than that, and nobody interrupts those.
    if (_progress.momentCount == _progress.moments.size()) return;
    Progress::Moment& moment = _progress.moments[_progress.momentCount++];
    moment.step = _progress.step.get();
    // Rounded up, so that the moment lies after the step's start: from 100 to 105 it is 103, and
    // from 100 to 101 it is 101 rather than 100.
    moment.clockStep = (*since + Clock::steps() + 1) / 2;
}

void Tour::finish() {
    closeStep();
    expect(!_interruptAt || _wasInterrupted, "the run repeats exactly, so that it is interrupted");
    _progress.clockSteps = Clock::steps();
    _progress.provokesErrors = _game.hasToleratedErrors();
    // A monkey that takes over overlooks just these lines, so each must reach it whole.
    for (const std::string& line : _game.toleratedErrors()) {
        expect(_progress.provokedErrors.add(line),
               "the error lines that the tour provoked fit whole into its record, up to \"" +
                   line.substr(0, 80) + '"');
    }
    _game.quit();
    _game.checkLog();
}

void Tour::expect(bool holds, const std::string& what) {
    if (!holds) throw Failure{"expected that " + what};
}

Vec2 Tour::aimAt(Node* node) {
    expect(node != nullptr, "there is something to touch");
    // What wiggles or pulses on the spot counts as at rest.
    constexpr float RESTING_MOVE = 1.5f;
    // The game runs on during the wait and may delete the node, so only a weak reference is kept.
    const Weak<Node> watched = node;
    std::optional<Vec2> before;
    waitUntil('"' + node->getName() + "\" to be on screen and at rest", [&] {
        if (Director::get().isInTransition() || !isOnScreen(watched)) return false;
        // The first look has nothing to compare with and never succeeds. With middles 10, 13 and
        // 14 along a line, the move of 3 is too long and the move of 1 ends the wait, leaving 14
        // as the answer.
        const auto last = std::exchange(before, middleOf(watched));
        return last && last->distanceTo(*before) < RESTING_MOVE;
    });
    return *before;
}

void Tour::tapButton(const std::string& name) {
    Widget* button = waitFor<Widget>("the button \"" + name + '"', [&name](Widget& widget) {
        return widget.getName() == name && widget.isUsable() && isOnScreen(&widget);
    });
    const Weak<Widget> watched = button;
    press(aimAt(button));
    // A button that did not take the press was covered by something else. The weak reference also
    // covers one that was deleted during the press.
    expect(watched && watched->isPressed(), "nothing lies over the button \"" + name + '"');
    release();
}

void Tour::stepGame() {
    _game.step();
    if (_watcher) _watcher();
    // An empty moment equals no clock step. The flag lets the exception out just once, so the
    // interruption's own script can go on stepping, and it tells finish that the moment was
    // reached.
    if (_interruptAt == Clock::steps() && !std::exchange(_wasInterrupted, true))
        throw Interrupted{};
}

}  // namespace playtest
