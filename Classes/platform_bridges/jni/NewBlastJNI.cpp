/*
 * Passes the request for news to a Java object between nativeInit and nativeDestroy, and falls
 * back on the service's own version when the call fails.
 */
#include "Classes/platform_bridges/jni/JavaBridge.h"

namespace {

enum Method { NEWS_BLAST };
constexpr JavaMethod METHODS[] = {{"doNewsBlast_always", "()V", "get MethodDoNewBlast id Failed!"}};
constexpr JavaClass CLASS{METHODS, "get NewsBlast class Failed!", "Cache Java Obj Failed!"};

class NewBlastJNI : public JavaBridge<NewBlastJNI, NewsService> {
    void doNewsBlast() override {
        if (!_java.call(NEWS_BLAST)) NewsService::doNewsBlast();
    }
};

}  // namespace

NATIVE_METHOD(newsblast_NewsBlast, nativeInit)(JNIEnv* env, jobject object) {
    NewBlastJNI::registerObject(env, object, CLASS, PlatformServices::get().news);
}

// Empties the slot before the bridge is deleted. A later nativeInit makes a new one.
NATIVE_METHOD(newsblast_NewsBlast, nativeDestroy)(JNIEnv*, jobject) {
    NewBlastJNI::destroy(PlatformServices::get().news);
}
