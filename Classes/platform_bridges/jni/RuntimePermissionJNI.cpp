/*
 * Sends permission requests to a Java object and brings the answers back. A request returns
 * nothing; its outcome arrives later through nativeNotifyGranted, with the request code to tell
 * which one it belongs to.
 */
#include "Classes/platform_bridges/RuntimePermission.h"
#include "Classes/platform_bridges/jni/JavaBridge.h"

namespace {

enum Method { REQUEST };
constexpr JavaMethod METHODS[] = {
    {"requestRuntimePermissions", "(IJ)V", "JNI get Java method requestRuntimePermissions Failed!"},
};
constexpr JavaClass CLASS{METHODS, "get Permission class Failed!", "Cache Java Obj Failed!"};

class RuntimePermissionJNI : public JavaBridge<RuntimePermissionJNI, PermissionService> {
    void requestRuntimePermissions(int requestCode, long permissions) override {
        // The signature (IJ)V reads a 64-bit second value, and long has only 32 bits on some
        // platforms, so the conversion to jlong is spelled out.
        _java.call(REQUEST, {requestCode, jlong{permissions}});
    }
};

}  // namespace

NATIVE_METHOD(permission_PermissionJNI, nativeInit)(JNIEnv* env, jobject object) {
    RuntimePermissionJNI::registerObject(env, object, CLASS, PlatformServices::get().permission);
}

NATIVE_METHOD(permission_PermissionJNI, nativeNotifyGranted)
(JNIEnv*, jobject, jint requestCode, jboolean granted) {
    RuntimePermission::getInstance()->reportResult(requestCode, granted);
}
