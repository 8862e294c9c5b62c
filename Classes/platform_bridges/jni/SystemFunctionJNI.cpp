/*
 * Offers the game a set of device functions, such as messages, mail, rating and network state,
 * through one Java object. nativeInit binds the object and fills the system slot; nativeDestroy
 * empties it again. Methods without a result drop a failed call silently, while those with one
 * return a fixed value or ask the base service.
 */
#include "Classes/platform_bridges/jni/JavaBridge.h"

namespace {

// clang-format off
enum Method {
    // The values index METHODS, so a new method goes to the same place in both lists. Because bind
    // stops at the first missing method, one added at the end cannot disable those before it.
    ALERT, TOAST, REFRESH_DCIM, LIST_ASSETS, SD_CARD, NETWORK, TABLET, DENSITY, RATE, EMAIL,
    EMAIL_PICTURE, END_SESSION, HAS_RATED,
};
// clang-format on
constexpr JavaMethod METHODS[] = {
    {"popAlertDialog", "(Ljava/lang/String;)V", "get Method popAlertDialog id Failed!"},
    {"makeToast", "(Ljava/lang/String;)V", "get Method makeToast id Failed!"},
    {"refreshDCIM", "(Ljava/lang/String;)V", "get MethodRefreshDCIM id Failed!"},
    {"listAssetFiles", "(Ljava/lang/String;)I", "get MethodListAsset id Failed!"},
    {"getSdCardPath", "()Ljava/lang/String;", "get MethodGetSdCardPath id Failed!"},
    {"checkNetworkAvailable", "()Z", "get MethodCheckNetworkAvailable id Failed!"},
    {"isTablet", "()Z", "get MethodIsTableAvailable id Failed!"},
    {"densityScale", "()F", "get MethodDensityScale id Failed!"},
    {"rateUs", "()V", "get MethodRateUs id Failed!"},
    {"sendMailByIntent", "(Ljava/lang/String;Ljava/lang/String;)V",
     "get MethodSendEmail id Failed!"},
    {"sendEmailAndFilePic", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
     "get MethodSendEmailAndFilePic id Failed!"},
    {"endSession", "()V", "get MethodEndSession id Failed!"},
    {"isRate", "()Z", "get MethodHasRated id Failed!"},
};
constexpr JavaClass CLASS{METHODS, "get SystemFunction class Failed!", "Cache Java Obj Failed!"};

class SystemFunctionJNI : public JavaBridge<SystemFunctionJNI, SystemService> {
    void popAlertDialog(const std::string& message) override { _java.call(ALERT, {message}); }
    void makeToast(const std::string& message) override { _java.call(TOAST, {message}); }
    void refreshDCIM(const std::string& path) override { _java.call(REFRESH_DCIM, {path}); }
    int listAssetFiles(const std::string& folder) override {
        // A folder that could not be listed counts as having no files.
        return _java.callInt(LIST_ASSETS, {folder}).value_or(0);
    }
    std::string getSDCardPath() override { return _java.callText(SD_CARD); }
    bool checkNetworkAvailable() override {
        // A plain value_or(false) would do for a fixed answer, but here the base service is asked,
        // and only when Java gave none. A false from Java is an answer and stands.
        const auto available = _java.callBool(NETWORK);
        return available ? *available : SystemService::checkNetworkAvailable();
    }
    bool isTablet() override { return _java.callBool(TABLET).value_or(false); }
    // A scale of 1 leaves sizes unchanged when Java does not answer.
    float densityScale() override { return _java.callFloat(DENSITY).value_or(1); }
    void rateUs() override { _java.call(RATE); }
    void sendEmail(const std::string& subject, const std::string& body) override {
        _java.call(EMAIL, {subject, body});
    }
    void sendEmailAndFilePic(const std::string& subject, const std::string& body,
                             const std::string& picture) override {
        // Three strings in the order of the Java signature; swapping two would still compile and
        // bind.
        _java.call(EMAIL_PICTURE, {subject, body, picture});
    }
    void endSession() override { _java.call(END_SESSION); }
    // No answer counts as not rated.
    bool hasRated() override { return _java.callBool(HAS_RATED).value_or(false); }
};

}  // namespace

NATIVE_METHOD(system_SystemFunction, nativeInit)(JNIEnv* env, jobject object) {
    SystemFunctionJNI::registerObject(env, object, CLASS, PlatformServices::get().system);
}

// The slot is cleared first, so it never points to the deleted bridge. The bridge's destructor
// then frees its Java references.
NATIVE_METHOD(system_SystemFunction, nativeDestroy)(JNIEnv*, jobject) {
    SystemFunctionJNI::destroy(PlatformServices::get().system);
}
