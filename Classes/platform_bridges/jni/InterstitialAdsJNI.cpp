/*
 * Connects the interstitial slot to a Java object through the shared full-screen bridge. After
 * nativeInit, show asks Java, and a call that gets no answer counts as not shown; events go
 * directly to InterstitialAds.
 */
#include "Classes/platform_bridges/InterstitialAds.h"
#include "Classes/platform_bridges/jni/JNIHelper.h"
#include "Classes/platform_bridges/jni/JavaBridge.h"

namespace {

constexpr JavaClass CLASS{FULL_SCREEN_AD_METHODS, "initial JNI InterstitialAds class Failed!",
                          "Cache JNI jobject Java Failed!"};
using InterstitialAdsJNI = FullScreenAdsJNI<CLASS>;

}  // namespace

NATIVE_METHOD(ads_jni_InterstitialAdsJni, nativeInit)(JNIEnv* env, jobject object) {
    InterstitialAdsJNI::registerObject(env, object, CLASS, PlatformServices::get().interstitial);
}

NATIVE_AD_EVENTS(ads_jni_InterstitialAdsJni, nativeOnInterstitial, InterstitialAds::getInstance())
