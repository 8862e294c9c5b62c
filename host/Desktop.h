#pragma once

#include "engine/scene/Application.h"

/// Launches the application in a window and runs it to its end. Answers the exit status; when it
/// cannot start, standard error says why.
int runOnDesktop(engine::Application& application);
