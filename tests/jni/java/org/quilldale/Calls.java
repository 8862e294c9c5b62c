package org.quilldale;

import java.util.ArrayList;
import java.util.List;

/** Records the calls that reach the Java services. */
public final class Calls {
    private static final List<String> calls = new ArrayList<>();

    public static void note(String call) { calls.add(call); }

    /** The calls since the last time, separated by "; ". */
    public static String take() {
        String all = String.join("; ", calls);
        calls.clear();
        return all;
    }
}
