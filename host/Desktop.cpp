/*
 * Starts the program through three gates, each tried only if the one before it held: the assets
 * are found, a display opens, and the application launches with a Window as its view. The frame
 * loop then runs until the director has ended. Whichever gate fails, the same teardown follows,
 * with SDL closed last.
 */
#include "host/Desktop.h"

#include <SDL.h>

#include <cstdlib>
#include <string_view>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/storage/Files.h"
#include "host/FrameLoop.h"
#include "host/Window.h"

using namespace engine;

namespace {

bool findAssets() {
    // The icon stands for the whole set of assets; no other file is looked for.
    if (Files::exists(Window::ICON)) return true;
    logError("Quilldale cannot find its pictures and sounds in %s. Run ./play to make them.",
             Files::getAssetRoot().c_str());
    return false;
}

/// With no display SDL falls back on a driver that shows nothing, unless it was asked for one.
bool showsNothing() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return !SDL_GetHint(SDL_HINT_VIDEODRIVER) && (driver == "offscreen" || driver == "dummy");
}

/// Asked first, since SDL's search for a display makes other libraries complain about their own.
bool mayHaveDisplay() {
    return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") ||
           std::getenv("XDG_RUNTIME_DIR") || SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

bool openDisplay() {
    SDL_SetHint(SDL_HINT_APP_NAME, "Quilldale");
    // Controls handles fingers itself. If SDL also made mouse events of them, one tap would arrive
    // twice, as a finger and as the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // The order matters: showsNothing asks for the current driver, which is null until the video
    // subsystem has started.
    if (mayHaveDisplay() && SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 && !showsNothing()) {
        SDL_StopTextInput();  // Or an on-screen keyboard may come up.
        return true;
    }
    logError("Quilldale has no display to show itself on. Start it on a desktop.");
    return false;
}

bool launchAndRun(Application& application) {
    // The factory has to be in place before launch, which opens the view through it.
    View::setFactory(Window::open);
    Application::setPageOpener(
        [](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; });
    TextureCache::get().setEager(true);
    if (!application.launch()) return false;

    auto* window = dynamic_cast<Window*>(Director::get().getView());
    // The loop is a temporary that dies with this statement, so its Controls close the sensor
    // while SDL is still running.
    if (window) FrameLoop(application, *window).run();
    return window != nullptr;
}

}  // namespace

int runOnDesktop(Application& application) {
    const bool ran = findAssets() && openDisplay() && launchAndRun(application);
    Director::get().shutDown();
    Director::get().setView(nullptr);
    Audio::get().close();
    // Last, because the window's destructor still calls SDL.
    SDL_Quit();
    return ran ? EXIT_SUCCESS : EXIT_FAILURE;
}
