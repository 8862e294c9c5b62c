/*
 * Connects the analytics service to a Java object. Java calls `nativeInit` with that object, which
 * registers an `AnalyticsJNI` for the analytics slot. From then on a call on `Analytics` goes
 * through the slot to an override here, and on to the Java method picked by a `Method` value.
 */
#include "Classes/platform_bridges/jni/JavaBridge.h"

namespace {

// In the same order as `METHODS`, since each value stands for its entry there: EVENT is 2, the
// third entry, which takes three strings and a long. Add or move both together.
enum Method { ACTION, PARAMETERS, EVENT, SCREEN, SET_DEBUG, END_SESSION, GET_DEBUG };
// Three Java overloads share the name sendEvent, so only the signature tells them apart; J is a
// long, Z a boolean and V no result.
constexpr JavaMethod METHODS[] = {
    {"sendEvent", "(Ljava/lang/String;Ljava/lang/String;)V",
     "JNI get Java method sendEvent(String, String) Failed!"},
    {"sendEvent", "(Ljava/lang/String;Ljava/util/HashMap;)V",
     "JNI get Java method sendEvent(String, HashMap) Failed!"},
    {"sendEvent", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;J)V",
     "JNI get Java method sendEvent(String, String, String, long) Failed!"},
    {"sendScreenEvent", "(Ljava/lang/String;)V", "JNI get Java method sendScreenEvent Failed!"},
    {"setDebugMode", "(Z)V", "JNI get Java method setDubugMode Failed!"},
    {"endSession", "()V", "JNI get Java method endSession Failed!"},
    {"getDebugMode", "()Z", "JNI get Java method getDebugMode Failed!"},
};
constexpr JavaClass CLASS{METHODS, "initial JNI Analytics class Failed!",
                          "Cache JNI Analytics jobject Java Failed!"};

class AnalyticsJNI : public JavaBridge<AnalyticsJNI, AnalyticsService> {
    void sendEvent(const std::string& category, const std::string& action, const std::string& label,
                   long value) override {
        // A C++ long has 32 bits on some Android devices, while Java's has 64; `jlong` makes the
        // argument fit the signature.
        _java.call(EVENT, {category, action, label, jlong{value}});
    }
    void sendAction(const std::string& category, const std::string& action) override {
        _java.call(ACTION, {category, action});
    }
    void sendParameters(const std::string& name, const TextMap& parameters) override {
        _java.call(PARAMETERS, {name, parameters});
    }
    void sendScreenEvent(const std::string& name) override { _java.call(SCREEN, {name}); }
    void setDebugMode(bool debug) override { _java.call(SET_DEBUG, {debug}); }
    // False too when the call yields no value.
    bool getDebugMode() override { return _java.callBool(GET_DEBUG).value_or(false); }
    void endSession() override { _java.call(END_SESSION); }
};

}  // namespace

NATIVE_METHOD(analyticscenter_AnalyticsCenterJni, nativeInit)(JNIEnv* env, jobject object) {
    AnalyticsJNI::registerObject(env, object, CLASS, PlatformServices::get().analytics);
}
