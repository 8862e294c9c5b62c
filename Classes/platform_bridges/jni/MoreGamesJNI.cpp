/*
 * Lets the game show its more-games page and ask for the picture paths that go with it through a
 * Java object. nativeInit binds the object and fills the moreGames slot. Java reports a downloaded
 * icon to MoreGames on its own, not as the answer to a call.
 */
#include "Classes/platform_bridges/MoreGames.h"
#include "Classes/platform_bridges/jni/JavaBridge.h"

namespace {

enum Method { INIT, REFRESH, SHOW, ICONS, BUTTON, DEFAULT_ICON, FIRST_ICON, SMALL_BUTTON };
// In the order of Method. bind stops at the first method that is missing, so the order also
// decides which calls still work with an incomplete Java class.
constexpr JavaMethod METHODS[] = {
    {"init", "()V", "JNI get Java method init Failed!"},
    {"refreshIcons", "()V", "JNI get Java method refreshIcons Failed!"},
    {"show", "(ILjava/util/HashMap;)V", "JNI get Java method show Failed!"},
    {"getIconsPath", "()Ljava/util/ArrayList;", "JNI get Java method getIconsPath Failed!"},
    {"getButtonImagePath", "()Ljava/lang/String;",
     "JNI get Java method getButtonImagePath Failed!"},
    {"getDefaultAppIconPath", "()Ljava/lang/String;",
     "JNI get Java method getDefaultAppIconPath Failed!"},
    {"getFirstAppIconPath", "()Ljava/lang/String;",
     "JNI get Java method getFirstAppIconPath Failed!"},
    {"getSmallButtonImagePath", "()Ljava/lang/String;",
     "JNI get Java method getSmallButtonImagePath Failed!"},
};
constexpr JavaClass CLASS{METHODS, "get MoreGames class Failed!", "Cache Java Obj Failed!"};

class MoreGamesJNI : public JavaBridge<MoreGamesJNI, MoreGamesService> {
    void init() override { _java.call(INIT); }
    void refreshIcons() override { _java.call(REFRESH); }
    void show(int kind, const TextMap& parameters) override {
        // The kind and the parameters become an int and a HashMap. When the call could not be made
        // or Java threw, the service's own show takes over.
        if (!_java.call(SHOW, {kind, parameters})) MoreGamesService::show(kind, parameters);
    }
    // Without an answer the list is empty, and so are the single paths below.
    std::vector<std::string> getIconsPath() override { return _java.callTextList(ICONS); }
    std::string getButtonImagePath() override { return _java.callText(BUTTON); }
    std::string getDefaultAppIconPath() override { return _java.callText(DEFAULT_ICON); }
    std::string getFirstAppIconPath() override { return _java.callText(FIRST_ICON); }
    std::string getSmallButtonImagePath() override { return _java.callText(SMALL_BUTTON); }
};

}  // namespace

NATIVE_METHOD(moregame_MoreGamesJni, nativeInit)(JNIEnv* env, jobject object) {
    MoreGamesJNI::registerObject(env, object, CLASS, PlatformServices::get().moreGames);
}

// Needs no bound object, because it goes to MoreGames and not through the bridge.
NATIVE_METHOD(moregame_MoreGamesJni, nativeMoreGamesIconDownloaded)(JNIEnv*, jobject) {
    MoreGames::getInstance()->reportIconDownloaded();
}
