#pragma once

#include <utility>

#include "Classes/platform_bridges/jni/JavaObject.h"

/// A service that forwards to a Java object. Each bridge class has one instance.
template <class Bridge, class Service>
class JavaBridge : public Service {
public:
    static Bridge* getInstance() {
        if (!s_instance) s_instance = new Bridge;
        return s_instance;
    }

    /// For the Java class's `nativeInit`: from now on the game's calls go to that object.
    static void registerObject(JNIEnv* env, jobject object, const JavaClass& expected,
                               ServiceSlot<Service>& slot) {
        getInstance()->_java.bind(env, object, expected);
        slot = getInstance();
    }

    /// For its `nativeDestroy`.
    static void destroy(ServiceSlot<Service>& slot) {
        slot = nullptr;
        delete std::exchange(s_instance, nullptr);
    }

protected:
    JavaObject _java;

private:
    static inline Bridge* s_instance = nullptr;
};

/// What interstitials and rewarded videos ask of their Java classes.
inline constexpr JavaMethod FULL_SCREEN_AD_METHODS[] = {
    {"show", "()Z", "JNI get Java method show Failed!"},
};

/// The bridge of a Java class that shows one kind of full-screen advertisement.
template <const JavaClass& Class>
class FullScreenAdsJNI : public JavaBridge<FullScreenAdsJNI<Class>, FullScreenAdService> {
    static constexpr size_t SHOW = 0;

    bool show() override { return this->_java.callBool(SHOW).value_or(false); }
};

/// Begins the definition of a native method of a class below the package com.common.android.
#define NATIVE_METHOD(javaClass, method) \
    extern "C" JNIEXPORT void JNICALL Java_com_common_android_##javaClass##_##method

/// Defines the five native methods through which a Java class reports its advertisements: they are
/// named `prefix` and the event.
// clang-format off
#define NATIVE_AD_EVENTS(javaClass, prefix, ads)                                 \
    NATIVE_METHOD(javaClass, prefix##Loaded)(JNIEnv*, jobject) {                 \
        (ads)->report(AdEvent::Loaded);                                          \
    }                                                                            \
    NATIVE_METHOD(javaClass, prefix##Failed)(JNIEnv* env, jobject, jstring why) {\
        (ads)->report(AdEvent::Failed, JNIHelper::toText(env, why));             \
    }                                                                            \
    NATIVE_METHOD(javaClass, prefix##Clicked)(JNIEnv*, jobject) {                \
        (ads)->report(AdEvent::Clicked);                                         \
    }                                                                            \
    NATIVE_METHOD(javaClass, prefix##Expanded)(JNIEnv*, jobject) {               \
        (ads)->report(AdEvent::Expanded);                                        \
    }                                                                            \
    NATIVE_METHOD(javaClass, prefix##Collapsed)(JNIEnv*, jobject) {              \
        (ads)->report(AdEvent::Collapsed);                                       \
    }
// clang-format on
