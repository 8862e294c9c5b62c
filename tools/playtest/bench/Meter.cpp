/*
 * Runs each game step between clock readings and writes the result to a file as a `Sample`.
 * `attachMeter` installs the wrapper once; from then on `Game::step` passes its work to `measure`,
 * which runs it, draws the frame of some steps and then asks the scene and the textures for the
 * rest. The file must stay open as long as the game steps.
 */
#include "tools/playtest/bench/Meter.h"

#include <cxxabi.h>
#include <sys/resource.h>

#include <cstdlib>
#include <ctime>
#include <memory>

#include "Classes/scenes/StoryScene.h"
#include "engine/core/Background.h"
#include "engine/core/Clock.h"
#include "engine/render/OffscreenView.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "tools/playtest/bench/Sample.h"
#include "tools/playtest/core/Eyes.h"
#include "tools/playtest/core/Game.h"

namespace playtest {
namespace {

/// Drawing every frame would take as long as playing. One in so many is drawn, and so is each whose
/// step was long enough to have built something.
constexpr int STEPS_PER_DRAWN_FRAME = 12;
constexpr float BUILDING_MS = 1;
constexpr float KIB = 1024;

double secondsOn(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

class Stopwatch {
public:
    explicit Stopwatch(clockid_t clock) : _clock(clock), _start(now()) {}
    float milliseconds() const { return static_cast<float>(now() - _start); }

private:
    double now() const { return secondsOn(_clock) * 1e3; }

    // Has to stay ahead of `_start`: members are set in this order, and `now` reads the clock.
    clockid_t _clock;
    double _start;
};

std::string classOf(const Node& node) {
    const std::unique_ptr<char, decltype(&std::free)> full(
        abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), std::free);
    const std::string name = full.get();
    // `a::B` becomes `B`. Without a colon `rfind` gives `npos`, and adding 1 wraps to 0, so the
    // whole name remains.
    return name.substr(name.rfind(':') + 1);
}

/// Popups count as scenes: they cost more to draw, which the median of their scene would hide.
std::string sceneOnTop() {
    const XkLayer* top = see<XkLayer>();
    return top ? classOf(*top) : "(none)";
}

float peakMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux counts this in KiB, so 204800 becomes 200.
    return usage.ru_maxrss / KIB;
}

Sample measure(OffscreenView& view, const std::function<void()>& step) {
    Sample sample;
    sample.step = Clock::steps();
    sample.startedAt = secondsOn(CLOCK_MONOTONIC);
    // Asked before the step, since the loader may be done by the end of it.
    sample.wasLoading = !Background::isIdle();
    const double uploadBefore = Texture::countSecondsInDriver();
    // The thread's clock stands still while the thread waits; the monotonic one goes on.
    const Stopwatch real(CLOCK_MONOTONIC), own(CLOCK_THREAD_CPUTIME_ID);
    step();
    sample.ownMs = own.milliseconds();
    sample.uploadMs = static_cast<float>((Texture::countSecondsInDriver() - uploadBefore) * 1e3);
    sample.realMs = real.milliseconds();

    // Step 24 is drawn whatever it cost, and step 25 only if its own time, uploads included, was
    // above 1 ms.
    if (Clock::steps() % STEPS_PER_DRAWN_FRAME == 0 || sample.ownMs > BUILDING_MS) {
        const Stopwatch drawing(CLOCK_MONOTONIC), work(CLOCK_PROCESS_CPUTIME_ID);
        view.render();
        sample.drawMs = drawing.milliseconds();
        sample.drawWorkMs = work.milliseconds();
    }
    sample.drawCalls = view.getRenderer().countDrawCalls();
    // Taken after the step, so one that changes the scene counts for the scene it ends in.
    sample.scene = sceneOnTop();
    sample.isInStory = see<StoryScene>() != nullptr;
    sample.textureMiB = Texture::countBytes() / KIB / KIB;
    sample.peakMiB = peakMiB();
    return sample;
}

}  // namespace

void attachMeter(Game& game, std::FILE* samples) {
    TextureCache::get().setEager(true);
    game.view().render();  // Opens the GL context, so that loading uploads too.
    // Whatever wraps a step has to run it once, for that moves the game on and records the frame.
    game.wrapSteps([&game, samples](const std::function<void()>& step) {
        const Sample sample = measure(game.view(), step);
        std::fwrite(&sample, sizeof sample, 1, samples);
    });
}

}  // namespace playtest
