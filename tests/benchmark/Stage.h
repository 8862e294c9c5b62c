#pragma once

#include <benchmark/benchmark.h>

#include "engine/render/OffscreenView.h"
#include "engine/scene/Scene.h"

/// A running scene on a 640×960 view, for the length of one benchmark.
class Stage {
public:
    Stage();
    ~Stage();

    engine::Scene& scene();

    /// Times our own work for a frame: one step, and recording what is to be drawn.
    void measureStepAndRecording(benchmark::State& state);
    /// Times the same together with the GL driver's work, to its end.
    void measureWholeFrame(benchmark::State& state);

private:
    void report(benchmark::State& state);

    engine::OffscreenView* _view;
};
