/*
 * Connects the rewarded slot to a Java object through the shared full-screen bridge, and reports
 * that object's events and rewards to RewardedAds.
 */
#include "Classes/platform_bridges/RewardedAds.h"
#include "Classes/platform_bridges/jni/JNIHelper.h"
#include "Classes/platform_bridges/jni/JavaBridge.h"

namespace {

constexpr JavaClass CLASS{FULL_SCREEN_AD_METHODS, "initial JNI RewardedAds class Failed!",
                          "Cache JNI jobject Java Failed!"};
using RewardedAdsJNI = FullScreenAdsJNI<CLASS>;

}  // namespace

NATIVE_METHOD(ads_jni_RewardedAdsJni, nativeInit)(JNIEnv* env, jobject object) {
    RewardedAdsJNI::registerObject(env, object, CLASS, PlatformServices::get().rewarded);
}

// Defines nativeOnRewardedLoaded and its four companions. The plain nativeOnRewarded below is a
// separate method that carries the reward.
NATIVE_AD_EVENTS(ads_jni_RewardedAdsJni, nativeOnRewarded, RewardedAds::getInstance())

NATIVE_METHOD(ads_jni_RewardedAdsJni, nativeOnRewarded)
(JNIEnv* env, jobject, jstring name, jint amount, jboolean flag) {
    RewardedAds::getInstance()->reportReward(JNIHelper::toText(env, name), amount, flag);
}
