package com.common.android.moregame;

import static org.quilldale.Calls.note;

import java.util.ArrayList;
import java.util.HashMap;
import java.util.List;

public class MoreGamesJni {
    native void nativeInit();
    native void nativeMoreGamesIconDownloaded();

    void init() { note("games init"); }
    void refreshIcons() { nativeMoreGamesIconDownloaded(); }
    void show(int kind, HashMap<String, String> pairs) { note("games " + kind + " " + pairs); }
    ArrayList<String> getIconsPath() { return new ArrayList<>(List.of("a.png", "b.png")); }
    String getButtonImagePath() { return "button.png"; }
    String getDefaultAppIconPath() { return "default.png"; }
    String getFirstAppIconPath() { return null; }
    String getSmallButtonImagePath() { return "small.png"; }
}
