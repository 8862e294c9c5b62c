#pragma once

#include <sstream>
#include <string>

#include "tools/playtest/core/Catalogue.h"
#include "tools/playtest/core/Eyes.h"
#include "tools/playtest/core/Game.h"
#include "tools/playtest/core/Hand.h"
#include "tools/playtest/core/Progress.h"

namespace playtest {

/// What a tour's script works with. A script may prepare saved data, start at a scene and read the
/// scene graph; it acts only through its hand. docs/playtest.md has an example.
class Tour : public Hand {
public:
    /// Thrown through the script when the moment has come to interrupt it.
    struct Interrupted {};

    Tour(Game& game, std::string name, const Options& options, Progress& progress);

    Game& game() { return _game; }
    const Options& options() const { return _options; }

    /// Each of these waits until the scene takes input.
    void launch();
    void startAt(engine::Scene* scene);
    /// Quits, and launches again from what was saved.
    void restart();
    void waitForTransition();

    /// Begins a step, which a failure will name, and takes its shot.
    void step(const std::string& name);
    /// Draws the frame for real, and saves it when shots are wanted.
    void shot(const std::string& name);
    /// Whether `playtest interrupt` may break off the steps that begin from now on.
    void setInterruptible(bool interruptible);
    /// For the runner: throws `Interrupted` when the clock reaches that step, and draws nothing.
    void interruptAt(uint64_t clockStep) { _interruptAt = clockStep; }
    /// It is called after each step of the game, and may throw.
    void setWatcher(std::function<void()> watcher) { _watcher = std::move(watcher); }
    /// For the runner: ends the last step.
    void finish();

    void expect(bool holds, const std::string& what);
    template <class Actual, class Expected>
    void expectEqual(const Actual& actual, const Expected& expected, const std::string& what) {
        if (actual == expected) return;
        std::ostringstream text;
        text << what << " is " << actual << ", not " << expected;
        throw Failure{text.str()};
    }

    /// Waits until such a node is visible, and answers the topmost.
    template <class T = engine::Node>
    T* waitFor(const std::string& what, const std::function<bool(T&)>& matches) {
        T* found = nullptr;
        waitUntil(what, [&] { return (found = see<T>(matches)) != nullptr; });
        return found;
    }
    template <class T = engine::Node>
    T* waitFor(const std::string& name) {
        return waitFor<T>('"' + name + '"', [&name](T& node) { return node.getName() == name; });
    }

    /// Waits until the node is on screen and at rest; answers the point at which to touch it.
    engine::Vec2 aimAt(engine::Node* node);
    using Hand::tap;
    void tap(engine::Node* node) { tap(aimAt(node)); }
    /// Waits for a widget of that name that takes touches, and taps the topmost.
    void tapButton(const std::string& name);

private:
    void stepGame() override;
    void closeStep();

    Game& _game;
    std::string _name;
    Options _options;
    Progress& _progress;
    std::function<void()> _watcher;
    int _shotCount = 0;
    bool _interruptible = false;
    std::optional<uint64_t> _interruptibleSince;
    std::optional<uint64_t> _interruptAt;
    bool _wasInterrupted = false;
};

}  // namespace playtest
