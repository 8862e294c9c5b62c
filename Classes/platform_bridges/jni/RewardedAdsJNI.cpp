#include "Classes/platform_bridges/RewardedAds.h"
#include "Classes/platform_bridges/jni/JNIHelper.h"
#include "Classes/platform_bridges/jni/JavaBridge.h"

namespace {

enum Method { SHOW };
constexpr JavaMethod METHODS[] = {{"show", "()Z", "JNI get Java method show Failed!"}};
constexpr JavaClass CLASS{METHODS, "initial JNI RewardedAds class Failed!",
                          "Cache JNI jobject Java Failed!"};

class RewardedAdsJNI : public JavaBridge<RewardedAdsJNI, FullScreenAdService> {
    bool show() override { return _java.callBool(SHOW).value_or(false); }
};

}  // namespace

NATIVE_METHOD(ads_jni_RewardedAdsJni, nativeInit)(JNIEnv* env, jobject object) {
    RewardedAdsJNI::registerObject(env, object, CLASS, PlatformServices::get().rewarded);
}

NATIVE_AD_EVENTS(ads_jni_RewardedAdsJni, nativeOnRewarded, RewardedAds::getInstance())

NATIVE_METHOD(ads_jni_RewardedAdsJni, nativeOnRewarded)
(JNIEnv* env, jobject, jstring name, jint amount, jboolean flag) {
    RewardedAds::getInstance()->reportReward(JNIHelper::toText(env, name), amount, flag);
}
