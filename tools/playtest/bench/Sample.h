#pragma once

#include <cstddef>
#include <cstdint>

#include "tools/playtest/core/Progress.h"

namespace playtest {

/// What one step cost. Plain bytes, since it travels from the run's process through a file.
struct Sample {
    Progress::Text<32> scene;
    /// The game's step, counted from its start.
    uint64_t step = 0;
    /// When the step began on the monotonic clock, in seconds; a profiler's record of the run can
    /// be cut to it.
    double startedAt = 0;
    /// Processor time of the main thread for the step, its loading and the recording of its frame.
    float ownMs = 0;
    /// Of that, the GL driver's time for receiving the pictures that the step uploaded, and for
    /// freeing those that it unloaded.
    float uploadMs = 0;
    /// Real time for all of that and for the loader's thread, which a tour waits for.
    float realMs = 0;
    /// Real time for drawing the frame; 0 when this one was not drawn.
    float drawMs = 0;
    /// The processor time of all threads for the same.
    float drawWorkMs = 0;
    int drawCalls = 0;
    bool isInStory = false;
    /// Whether the loader's thread had work when the step began.
    bool wasLoading = false;
    float textureMiB = 0;
    float peakMiB = 0;
};

}  // namespace playtest
