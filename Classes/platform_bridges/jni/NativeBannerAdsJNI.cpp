#include "Classes/platform_bridges/jni/JavaBridge.h"

// The game shows no native banners. Their methods are here so that the Java class may call them.

NATIVE_METHOD(ads_jni_NativeBannerAdsJni, nativeInit)(JNIEnv*, jobject) {}
NATIVE_METHOD(ads_jni_NativeBannerAdsJni, nativeOnNativeAdsLoaded)(JNIEnv*, jobject) {}
NATIVE_METHOD(ads_jni_NativeBannerAdsJni, nativeOnNativeAdsFailed)(JNIEnv*, jobject, jstring) {}
NATIVE_METHOD(ads_jni_NativeBannerAdsJni, nativeOnNativeAdsClicked)(JNIEnv*, jobject) {}
NATIVE_METHOD(ads_jni_NativeBannerAdsJni, nativeOnNativeAdsExpanded)(JNIEnv*, jobject) {}
NATIVE_METHOD(ads_jni_NativeBannerAdsJni, nativeOnNativeAdsCollapsed)(JNIEnv*, jobject) {}
