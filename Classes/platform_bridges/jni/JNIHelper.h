#pragma once

#include <jni.h>

#include <string>

/// Holds the Java virtual machine.
class JNIHelper {
public:
    static JNIHelper* getInstance();

    /// Takes the machine from the first environment it is given.
    void init(JNIEnv* env);
    /// Attaches the calling thread. Null when that fails.
    JNIEnv* getJNIEnv();

    /// Frees the local reference.
    static jobject makeGlobalRef(JNIEnv* env, jobject local);
    static void deleteGlobalRef(JNIEnv* env, jobject global);
    /// A copy of the Java string; empty for null.
    static std::string toText(JNIEnv* env, jobject string);

private:
    JavaVM* _machine = nullptr;
};
