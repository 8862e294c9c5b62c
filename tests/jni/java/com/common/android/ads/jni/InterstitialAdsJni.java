package com.common.android.ads.jni;

import static org.quilldale.Calls.note;

public class InterstitialAdsJni {
    native void nativeInit();
    native void nativeOnInterstitialLoaded();
    native void nativeOnInterstitialFailed(String reason);
    native void nativeOnInterstitialClicked();
    native void nativeOnInterstitialExpanded();
    native void nativeOnInterstitialCollapsed();

    boolean show() {
        note("interstitial show");
        return true;
    }

    void reportEverything() {
        nativeOnInterstitialLoaded();
        nativeOnInterstitialFailed(null);
        nativeOnInterstitialClicked();
        nativeOnInterstitialExpanded();
        nativeOnInterstitialCollapsed();
    }

    /** A service with a bug. */
    static class Throwing extends InterstitialAdsJni {
        @Override
        boolean show() { throw new IllegalStateException(); }
    }
}
