package com.common.android.permission;

public class PermissionJNI {
    native void nativeInit();
    native void nativeNotifyGranted(int requestCode, boolean granted);

    void requestRuntimePermissions(int requestCode, long permissions) {
        nativeNotifyGranted(requestCode, permissions == 1L << 40);
    }
}
