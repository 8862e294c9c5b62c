/*
 * Holds the registry of services and those fallback bodies that log an error when no host
 * overrides them.
 */
#include "Classes/platform_bridges/PlatformServices.h"

#include "engine/core/Log.h"

void logBridgeError(const char* problem) {
    engine::logError("from jni: %s", problem);
}

void NewsService::doNewsBlast() {
    logBridgeError("NewBlastJNI::doNewsBlast() failed!");
}

bool SystemService::checkNetworkAvailable() {
    logBridgeError("SystemFunctionJNI::checkNetworkAvailable() failed!");
    return true;
}

void MoreGamesService::show(int, const TextMap&) {
    logBridgeError("MoreGamesJNI::show() failed!");
}

// Never destroyed, so the slots stay usable while other static objects are torn down at exit.
PlatformServices& PlatformServices::get() {
    static auto* services = new PlatformServices;
    return *services;
}
