package com.common.android.ads.jni;

public class NativeBannerAdsJni {
    native void nativeInit();
    native void nativeOnNativeAdsLoaded();
    native void nativeOnNativeAdsFailed(String reason);
    native void nativeOnNativeAdsClicked();
    native void nativeOnNativeAdsExpanded();
    native void nativeOnNativeAdsCollapsed();

    void reportEverything() {
        nativeOnNativeAdsLoaded();
        nativeOnNativeAdsFailed("no fill");
        nativeOnNativeAdsClicked();
        nativeOnNativeAdsExpanded();
        nativeOnNativeAdsCollapsed();
    }
}
