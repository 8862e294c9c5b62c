#pragma once

#include "engine/scene/Application.h"

/// Starts the game, and follows it into the background and back.
class AppDelegate : public engine::Application {
public:
    void initGLContextAttrs() override;
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};
