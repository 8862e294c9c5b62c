/*
 * Sets up the director with an offscreen view and an empty scene, and times frames on it. The
 * counters come from one more recording after the timed loop, so they do not touch the result.
 */
#include "tests/benchmark/Stage.h"

#include "engine/scene/Director.h"

using namespace engine;

// The director owns the view; the plain pointer stays valid until the destructor hands over null.
Stage::Stage() : _view(new OffscreenView("benchmark", View::DEFAULT_SIZE)) {
    Director::get().setView(std::unique_ptr<View>(_view));
    Director::get().runScene(Scene::create());
    // The first step puts the scene in place, so that scene() has one to return.
    Director::get().step();
}

Stage::~Stage() {
    Director::get().shutDown();
    Director::get().setView(nullptr);
}

Scene& Stage::scene() {
    return *Director::get().getRunningScene();
}

void Stage::measureStepAndRecording(benchmark::State& state) {
    for ([[maybe_unused]] auto frame : state) {
        Director::get().step();
        _view->record();
    }
    report(state);
}

void Stage::measureWholeFrame(benchmark::State& state) {
    // The first frame uploads the pictures and compiles the shaders.
    if (!_view->render()) return state.SkipWithError("there is no GL context");
    for ([[maybe_unused]] auto frame : state) {
        Director::get().step();
        _view->render();
    }
    report(state);
}

void Stage::report(benchmark::State& state) {
    const Renderer& renderer = _view->record();
    state.counters["draw calls"] = renderer.countDrawCalls();
    state.counters["quads"] = renderer.countQuads();
}
