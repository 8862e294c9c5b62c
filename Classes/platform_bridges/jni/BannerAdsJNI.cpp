/*
 * Carries the game's banner calls to a Java object and that object's advertisement events back to
 * the game. Java calls nativeInit first, which binds the object and puts the bridge into the
 * banner slot. The events then go straight to BannerAds, without passing through the bridge.
 */
#include "Classes/platform_bridges/BannerAds.h"
#include "Classes/platform_bridges/jni/JNIHelper.h"
#include "Classes/platform_bridges/jni/JavaBridge.h"

namespace {

// Each value is an index into METHODS, so both lists must keep the same order.
enum Method { SHOW, REMOVE, SET_LAYOUT, WIDTH, HEIGHT };
constexpr JavaMethod METHODS[] = {
    {"show", "()V", "JNI get Java method show Failed!"},
    {"remove", "()V", "JNI get Java method remove Failed!"},
    {"setLayout", "(I)V", "JNI get Java method setLayout Failed!"},
    {"getAdViewWidth", "()I", "JNI get Java method getAdviewWidth Failed!"},
    {"getAdViewHeight", "()I", "JNI get Java method getAdviewHeight Failed!"},
};
constexpr JavaClass CLASS{METHODS, "initial JNI BannerAds class Failed!",
                          "Cache JNI jobject Java Failed!"};

class BannerAdsJNI : public JavaBridge<BannerAdsJNI, BannerService> {
    void show() override { _java.call(SHOW); }
    void remove() override { _java.call(REMOVE); }
    void setLayout(LAYOUT_TYPE layout) override {
        // The enumerator travels as its bare number, which the Java class must read the same way.
        _java.call(SET_LAYOUT, {static_cast<jint>(layout)});
    }
    float getBannerWidth() override { return _java.callInt(WIDTH).value_or(0); }
    float getBannerHeight() override { return _java.callInt(HEIGHT).value_or(0); }
};

}  // namespace

NATIVE_METHOD(ads_jni_BannerAdsJni, nativeInit)(JNIEnv* env, jobject object) {
    BannerAdsJNI::registerObject(env, object, CLASS, PlatformServices::get().banner);
}

NATIVE_AD_EVENTS(ads_jni_BannerAdsJni, nativeOnBanner, BannerAds::getInstance())
