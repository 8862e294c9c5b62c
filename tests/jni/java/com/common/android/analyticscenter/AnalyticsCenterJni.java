package com.common.android.analyticscenter;

import static org.quilldale.Calls.note;

import java.util.HashMap;
import java.util.TreeMap;

public class AnalyticsCenterJni {
    private boolean debug;

    native void nativeInit();

    void sendEvent(String category, String action) { note(category + " " + action); }
    void sendEvent(String name, HashMap<String, String> pairs) {
        note(name + " " + new TreeMap<>(pairs));
    }
    void sendEvent(String category, String action, String label, long value) {
        note(category + " " + action + " " + label + " " + value);
    }
    void sendScreenEvent(String name) { note(name + " on " + Thread.currentThread().getName()); }
    void setDebugMode(boolean debug) { this.debug = debug; }
    void endSession() { note("analytics end"); }
    boolean getDebugMode() { return debug; }
}
