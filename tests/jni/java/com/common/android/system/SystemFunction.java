package com.common.android.system;

import static org.quilldale.Calls.note;

/** By itself it lacks every method from refreshDCIM on. */
public class SystemFunction {
    native void nativeInit();
    native void nativeDestroy();

    void popAlertDialog(String message) { note("alert " + message); }
    void makeToast(String message) { note("toast " + message); }
    boolean checkNetworkAvailable() { return false; }

    static class Complete extends SystemFunction {
        void refreshDCIM(String path) { note("refresh " + path); }
        int listAssetFiles(String folder) { return folder.length(); }
        String getSdCardPath() { return "/sdcard"; }
        boolean isTablet() { return true; }
        float densityScale() { return 2.5f; }
        void rateUs() { note("rate"); }
        void sendMailByIntent(String subject, String body) { note("mail " + subject + " " + body); }
        void sendEmailAndFilePic(String subject, String body, String picture) {
            note("mail " + subject + " " + body + " " + picture);
        }
        void endSession() { note("system end"); }
        boolean isRate() { return true; }
    }
}
