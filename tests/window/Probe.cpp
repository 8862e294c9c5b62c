// An application that only prints what the desktop host tells it; desktop_test.sh drives it.

#include <cstdio>

#include "engine/audio/Audio.h"
#include "engine/core/Clock.h"
#include "engine/input/Input.h"
#include "engine/render/LayerColor.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/View.h"
#include "host/Desktop.h"

using namespace engine;

namespace {

// Turns touches, tilts, shakes, the passing seconds and changes between foreground and background
// into lines on stdout. main() hands a Probe to the desktop host, which calls it back; at launch
// it builds a scene of one white layer, and printInput() hangs the listeners on that layer.
// Releasing the Back key ends the program.
void printTouch(const char* phase, const Touch& touch) {
    // To the nearest ten points, since a pixel of a small window is several of them.
    std::printf("%s %ld %ld\n", phase, std::lround(touch.location.x / 10) * 10,
                std::lround(touch.location.y / 10) * 10);
}

void printInput(Node& node) {
    node.addTouchListener({.began =
                               [](const Touch& touch) {
                                   // Claiming the touch with true is what brings its end or
                                   // cancellation to this listener.
                                   printTouch("down", touch);
                                   return true;
                               },
                           .ended = [](const Touch& touch) { printTouch("up", touch); },
                           .cancelled = [](const Touch&) { std::puts("cancelled"); }});
    // The last reading is kept inside the listener, so a line appears only when a limit is
    // crossed. Going from -0.4 to -0.6 prints "tilted" once, and -0.7 after that prints nothing.
    node.addAccelerationListener([last = Acceleration()](const Acceleration& now) mutable {
        if (now.x <= -0.5 && last.x > -0.5) std::puts("tilted");
        if (now.z != 0 && last.z == 0) std::puts("shaken");
        last = now;
    });
    Input::addKeyListener(&node, {.released = [](Key key) {
        if (key == Key::Back) Director::get().end();
    }});
}

class Probe : public Application {
    bool applicationDidFinishLaunching() override {
        Director& director = Director::get();
        director.setView(View::create("Probe"));
        // Without a view there is nothing to set up, and false reports the failed launch.
        if (!director.getView()) return false;
        director.getView()->setDesignResolution(View::DEFAULT_SIZE);

        Node* layer = LayerColor::create(Color::WHITE);
        printInput(*layer);
        layer->schedule("clock", 1, [](float) { std::printf("second %.0f\n", Clock::seconds()); });
        director.runScene(Scene::createWith(layer));
        Audio::get().playMusic("Sounds/Public/levelup.mp3", true);
        return true;
    }

    void applicationDidEnterBackground() override {
        Director::get().stopAnimation();
        std::puts("background");
    }

    void applicationWillEnterForeground() override {
        Director::get().startAnimation();
        // Printed after the restart, so it tells whether the music came back with the animation.
        std::printf("foreground, music %s\n", Audio::get().isMusicPaused() ? "paused" : "on");
    }
};

}  // namespace

int main() {
    // Stdout into a pipe would otherwise be fully buffered, and a reader would get the lines late.
    // This must come before the first output.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    Probe probe;
    return runOnDesktop(probe);
}
