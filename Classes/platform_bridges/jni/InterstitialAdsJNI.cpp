#include "Classes/platform_bridges/InterstitialAds.h"
#include "Classes/platform_bridges/jni/JNIHelper.h"
#include "Classes/platform_bridges/jni/JavaBridge.h"

namespace {

enum Method { SHOW };
constexpr JavaMethod METHODS[] = {{"show", "()Z", "JNI get Java method show Failed!"}};
constexpr JavaClass CLASS{METHODS, "initial JNI InterstitialAds class Failed!",
                          "Cache JNI jobject Java Failed!"};

class InterstitialAdsJNI : public JavaBridge<InterstitialAdsJNI, FullScreenAdService> {
    bool show() override { return _java.callBool(SHOW).value_or(false); }
};

}  // namespace

NATIVE_METHOD(ads_jni_InterstitialAdsJni, nativeInit)(JNIEnv* env, jobject object) {
    InterstitialAdsJNI::registerObject(env, object, CLASS, PlatformServices::get().interstitial);
}

NATIVE_AD_EVENTS(ads_jni_InterstitialAdsJni, nativeOnInterstitial, InterstitialAds::getInstance())
