/*
 * Keeps the process's Java machine and gives each calling thread an environment from it. init must
 * have succeeded once before getJNIEnv can answer; the reference and text helpers need only an
 * environment.
 */
#include "Classes/platform_bridges/jni/JNIHelper.h"

#include "Classes/platform_bridges/PlatformServices.h"

JNIHelper* JNIHelper::getInstance() {
    static JNIHelper instance;
    return &instance;
}

void JNIHelper::init(JNIEnv* env) {
    if (!_machine && env->GetJavaVM(&_machine) != JNI_OK) logBridgeError("get JavaVM Failed!");
}

JNIEnv* JNIHelper::getJNIEnv() {
    if (!_machine) {
        logBridgeError("get JavaVM Failed!");
        return nullptr;
    }
    char threadName[] = "NativeThread";
    JavaVMAttachArgs arguments{JNI_VERSION_1_6, threadName, nullptr};
#ifdef __ANDROID__
    // Android's jni.h declares AttachCurrentThread with a JNIEnv**, other headers with a void**. A
    // thread that is already attached just gets its environment back.
    JNIEnv* env = nullptr;
#else
    void* env = nullptr;
#endif
    if (_machine->AttachCurrentThread(&env, &arguments) != JNI_OK) return nullptr;
    return static_cast<JNIEnv*>(env);
}

jobject JNIHelper::makeGlobalRef(JNIEnv* env, jobject local) {
    jobject global = env->NewGlobalRef(local);
    env->DeleteLocalRef(local);
    return global;
}

void JNIHelper::deleteGlobalRef(JNIEnv* env, jobject global) {
    if (global) env->DeleteGlobalRef(global);
}

std::string JNIHelper::toText(JNIEnv* env, jobject string) {
    auto* source = static_cast<jstring>(string);
    const char* characters = source ? env->GetStringUTFChars(source, nullptr) : nullptr;
    if (!characters) return "";
    // The copy must come before the release, after which the characters are no longer valid.
    std::string text = characters;
    env->ReleaseStringUTFChars(source, characters);
    return text;
}
