package com.common.android.ads.jni;

import static org.quilldale.Calls.note;

public class RewardedAdsJni {
    native void nativeInit();
    native void nativeOnRewardedLoaded();
    native void nativeOnRewardedFailed(String reason);
    native void nativeOnRewardedClicked();
    native void nativeOnRewardedExpanded();
    native void nativeOnRewarded(String name, int amount, boolean flag);
    native void nativeOnRewardedCollapsed();

    boolean show() {
        note("video show");
        return false;
    }

    void reportEverything() {
        nativeOnRewardedLoaded();
        nativeOnRewardedFailed("d\u00e9j\u00e0 vu");
        nativeOnRewardedClicked();
        nativeOnRewardedExpanded();
        nativeOnRewarded("gems", 5, true);
        nativeOnRewardedCollapsed();
    }
}
