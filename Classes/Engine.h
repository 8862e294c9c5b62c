#pragma once

// What nearly every file of the game needs of the engine, under its short names.

#include "engine/actions/Actions.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/Layer.h"

using namespace engine;
