/*
 * Runs the game step by step over a stack of scenes. Requests for another scene alter the stack
 * and the length of the next fade but leave the running scene alone; step compares it with the top
 * of the stack near its end and swaps them there, after input, callbacks and timers have run.
 * During a fade the old scene is held for drawing though it has exited. shutDown lets the scenes
 * go first, then empties the caches.
 */
#include "engine/scene/Director.h"

#include <algorithm>

#include "engine/core/Background.h"
#include "engine/core/Clock.h"
#include "engine/input/Input.h"
#include "engine/render/AnimationCache.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/scene/View.h"
#include "engine/skeleton/ArmatureStore.h"
#include "engine/storage/Settings.h"

namespace engine {

Director& Director::get() {
    // Never deleted, so it outlasts static objects that may still ask for it at exit.
    static auto* director = new Director;
    return *director;
}

Director::Director() = default;
Director::~Director() = default;

void Director::setView(std::unique_ptr<View> view) {
    _view = std::move(view);
}

Size Director::getWinSize() const {
    return _view ? _view->getDesignResolution() : View::DEFAULT_SIZE;
}

Rect Director::getVisibleRect() const {
    return _view ? _view->getVisibleRect() : Rect({}, View::DEFAULT_SIZE);
}

void Director::replaceScene(Scene* scene, float fadeSeconds) {
    if (!scene) return;
    // A tap may have pushed a scene earlier in this step. Were that one replaced, the running scene
    // would stay beneath for good.
    while (wantsAnotherScene() && std::ranges::count(_stack, _running) > 0) dropTopScene();
    // With A running and B pushed in this step, the loop leaves A on top; dropping A and pushing C
    // then gives a stack of C alone.
    if (!_stack.empty()) dropTopScene();
    pushScene(scene, fadeSeconds);
}

void Director::pushScene(Scene* scene, float fadeSeconds) {
    if (!scene) return;
    _stack.emplace_back(scene);
    _nextFadeSeconds = fadeSeconds;
}

void Director::popScene(float fadeSeconds) {
    if (_stack.size() <= 1) return end();
    dropTopScene();
    _nextFadeSeconds = fadeSeconds;
}

void Director::dropTopScene() {
    // The running scene is cleaned up when it has exited.
    Scene* top = _stack.back();
    top->keepUntilStepEnds();
    // A scene that is not running has exited already or never entered, so no later exit would
    // clean it up.
    if (top != _running) top->cleanup();
    _stack.pop_back();
}

Scene* Director::getRunningScene() const {
    return _running;
}

bool Director::isInTransition() const {
    return _fade || wantsAnotherScene();
}

bool Director::wantsAnotherScene() const {
    return !_stack.empty() && _stack.back() != _running;
}

void Director::step() {
    Clock::advance();
    Input::deliver(_running);
    Background::deliver();
    Schedule::stepAll();
    if (_running) _running->afterStep(static_cast<float>(Clock::STEP));
    advanceFade();
    // Follows advanceFade, so that a fade begun here loses no time in its first step.
    if (wantsAnotherScene()) changeScene();
    Ref::drainReleasePool();
    Settings::get().flush();
}

void Director::changeScene() {
    Input::cancelTouch();
    const float fadeSeconds = _nextFadeSeconds;
    const Ptr<Scene> old = _running;
    if (old) {
        old->onExit();
        // A scene still on the stack lies beneath a pushed one and keeps its actions and timers
        // for its return.
        if (std::ranges::find(_stack, old) == _stack.end()) old->cleanup();
    }
    _fade.reset();
    if (old && fadeSeconds > 0) _fade = Fade{old, fadeSeconds};
    _running = _stack.back();
    _running->onEnter();
}

void Director::advanceFade() {
    if (!_fade) return;
    _fade->elapsed += Clock::STEP;
    // The tolerance absorbs rounding in the sum of steps, which could otherwise cost one step
    // more.
    if (_fade->elapsed >= _fade->seconds - Action::TOLERANCE) _fade.reset();
}

void Director::stopAnimation() {
    _animating = false;
    // No step may follow: the finger is gone, and the process can be ended without warning.
    Input::reset();
    Settings::get().flush();
}

void Director::shutDown() {
    Input::reset();
    Background::cancelAll();
    if (_running) {
        _running->onExit();
        _running->cleanup();
    }
    while (!_stack.empty()) dropTopScene();
    // Cleared only now: dropTopScene compares with it, so the running scene is not cleaned up
    // twice.
    _running = nullptr;
    _fade.reset();
    Ref::drainReleasePool();
    ArmatureStore::clear();
    AnimationCache::get().removeAll();
    SpriteFrameCache::get().removeAll();
    TextureCache::get().removeAll();
    Settings::get().flush();
    _animating = true;
    _ended = false;
}

}  // namespace engine
