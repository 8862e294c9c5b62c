package com.common.android.newsblast;

import static org.quilldale.Calls.note;

public class NewsBlast {
    native void nativeInit();
    native void nativeDestroy();

    void doNewsBlast_always() { note("news"); }
}
