#include <jni.h>

#include "Classes/AppDelegate.h"
#include "engine/core/Log.h"

/// The library's start entry, which the activity calls before it starts the engine. An activity may
/// be created more than once in a process; the application is not.
extern "C" JNIEXPORT void JNICALL Java_org_quilldale_GameActivity_nativeStart(JNIEnv*, jclass) {
    engine::logDebug("main: Quilldale starts");
    // The engine keeps it as the running application.
    if (!engine::Application::getInstance()) new AppDelegate;
}
