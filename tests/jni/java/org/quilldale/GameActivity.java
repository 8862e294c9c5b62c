package org.quilldale;

public class GameActivity {
    public GameActivity() { System.load(System.getProperty("quilldale.library")); }

    static native void nativeStart();

    void start() { nativeStart(); }
}
