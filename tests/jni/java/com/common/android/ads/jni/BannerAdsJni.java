package com.common.android.ads.jni;

import static org.quilldale.Calls.note;

public class BannerAdsJni {
    native void nativeInit();
    native void nativeOnBannerLoaded();
    native void nativeOnBannerFailed(String reason);
    native void nativeOnBannerClicked();
    native void nativeOnBannerExpanded();
    native void nativeOnBannerCollapsed();

    void show() { note("banner show"); }
    void remove() { note("banner remove"); }
    void setLayout(int layout) { note("banner layout " + layout); }
    int getAdViewWidth() { return 320; }
    int getAdViewHeight() { return 50; }

    void reportEverything() {
        nativeOnBannerLoaded();
        nativeOnBannerFailed("no fill");
        nativeOnBannerClicked();
        nativeOnBannerExpanded();
        nativeOnBannerCollapsed();
    }
}
