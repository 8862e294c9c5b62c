/*
 * Binds a registered Java object and calls its methods by table index. bind stores global
 * references and method ids; each typed call then goes through invoke, which converts the
 * arguments, makes the call inside a local reference frame and turns a Java exception into an
 * empty result. No exception is left pending for the next call.
 */
#include "Classes/platform_bridges/jni/JavaObject.h"

#include <utility>

#include "Classes/platform_bridges/jni/JNIHelper.h"

namespace {

// The capacity asked for each local frame. Text arguments take one reference each, a map takes
// two, for its class and the map itself.
constexpr jint LOCAL_REFERENCES = 16;

/// Turns the arguments of a call into Java's values. It stops making objects once Java has thrown.
struct ToJava {
    // Belongs to the thread that makes the call, so a converter must not be kept for another
    // thread.
    JNIEnv* env;

    // Each overload fills the jvalue member of its own type. Java reads the member that the
    // method's signature names, so an argument's type must match it: jint for I, jlong for J, bool
    // for Z.
    jvalue operator()(bool flag) const { return {.z = flag}; }
    jvalue operator()(jint number) const { return {.i = number}; }
    jvalue operator()(jlong number) const { return {.j = number}; }
    jvalue operator()(const std::string& text) const { return {.l = newString(text)}; }
    jvalue operator()(const TextMap& pairs) const { return {.l = newHashMap(pairs)}; }

    jobject newString(const std::string& text) const {
        return env->ExceptionCheck() ? nullptr : env->NewStringUTF(text.c_str());
    }

    // An exception on the way ends the filling and stays pending, so invoke sees it and does not
    // pass a half-filled map to Java.
    jobject newHashMap(const TextMap& pairs) const {
        jclass type = env->ExceptionCheck() ? nullptr : env->FindClass("java/util/HashMap");
        if (!type) return nullptr;
        jmethodID put = env->GetMethodID(
            type, "put", "(Ljava/lang/Object;Ljava/lang/Object;)Ljava/lang/Object;");
        jobject map = env->NewObject(type, env->GetMethodID(type, "<init>", "()V"));
        for (const auto& [key, value] : pairs) {
            // A frame for each pair frees its key, its value and the old value that put returns. A
            // map of 100 pairs thus holds no more references at once than a map of one.
            if (env->ExceptionCheck() || env->PushLocalFrame(LOCAL_REFERENCES) != JNI_OK) break;
            const jvalue pair[] = {(*this)(key), (*this)(value)};
            if (!env->ExceptionCheck()) env->CallObjectMethodA(map, put, pair);
            env->PopLocalFrame(nullptr);
        }
        return map;
    }
};

// Runs directly after the Java call that made the list, so it checks for an exception from that
// call before it touches the list. The items must be strings; a null item becomes an empty text.
std::vector<std::string> toTextList(JNIEnv* env, jobject list) {
    std::vector<std::string> texts;
    if (env->ExceptionCheck() || !list) return texts;
    jmethodID toArray =
        env->GetMethodID(env->GetObjectClass(list), "toArray", "()[Ljava/lang/Object;");
    auto* array = static_cast<jobjectArray>(env->CallObjectMethod(list, toArray));
    if (env->ExceptionCheck()) return texts;
    for (jsize i = 0; i < env->GetArrayLength(array); ++i) {
        jobject item = env->GetObjectArrayElement(array, i);
        texts.push_back(JNIHelper::toText(env, item));
        // Freed at once, or a long list would pile up one reference per item in the frame.
        env->DeleteLocalRef(item);
    }
    return texts;
}

}  // namespace

JavaObject::~JavaObject() {
    // An object that was never bound has nothing to free and needs no environment.
    if (!_class) return;
    if (JNIEnv* env = JNIHelper::getInstance()->getJNIEnv()) unbind(env);
}

// The ids go together with the class reference, since they are valid only while the class stays
// loaded.
void JavaObject::unbind(JNIEnv* env) {
    _methods.clear();
    JNIHelper::deleteGlobalRef(env, std::exchange(_object, nullptr));
    JNIHelper::deleteGlobalRef(env, std::exchange(_class, nullptr));
}

// Looks the ids up in table order and stops at the first gap. If the third of five is missing,
// _methods holds two ids: indexes 0 and 1 work, and 2 to 4 answer nothing.
void JavaObject::bind(JNIEnv* env, jobject object, const JavaClass& expected) {
    JNIHelper::getInstance()->init(env);
    unbind(env);
    _class = JNIHelper::makeGlobalRef(env, env->GetObjectClass(object));
    if (!_class) return logBridgeError(expected.noClass);
    _object = env->NewGlobalRef(object);
    if (!_object) return logBridgeError(expected.noReference);

    for (const JavaMethod& method : expected.methods) {
        jmethodID id = env->GetMethodID(static_cast<jclass>(_class), method.name, method.signature);
        if (!id) {
            // A failed lookup leaves a NoSuchMethodError pending, which must be cleared before
            // further JNI calls.
            env->ExceptionClear();
            return logBridgeError(method.missing);
        }
        _methods.push_back(id);
    }
}

template <class Result, class Invoke>
std::optional<Result> JavaObject::invoke(size_t method, Arguments arguments,
                                         Invoke callMethod) const {
    // Covers both an object that was never bound and a method that bind did not reach.
    if (method >= _methods.size()) return std::nullopt;
    JNIEnv* env = JNIHelper::getInstance()->getJNIEnv();
    if (!env) return std::nullopt;

    std::optional<Result> result;
    // The game's thread may never return to Java, which would otherwise free the local references.
    if (env->PushLocalFrame(LOCAL_REFERENCES) == JNI_OK) {
        std::vector<jvalue> values;
        for (const Argument& argument : arguments)
            values.push_back(std::visit(ToJava{env}, argument));
        // Converting the arguments may already have thrown, and Java must not be called with an
        // exception pending.
        if (!env->ExceptionCheck()) result = callMethod(env, _methods[method], values.data());
        env->PopLocalFrame(nullptr);
    }
    // Checked after the frame is closed, which is allowed with an exception pending. Whatever a
    // throwing method returned is dropped here, and a frame that could not be opened ends here
    // too.
    if (!env->ExceptionCheck()) return result;
    env->ExceptionClear();
    logBridgeError("a Java method threw an exception");
    return std::nullopt;
}

bool JavaObject::call(size_t method, Arguments arguments) const {
    const auto callMethod = [this](JNIEnv* env, jmethodID id, const jvalue* values) {
        // A void method has no result, so true stands for a call that went through; invoke
        // discards it if Java threw.
        env->CallVoidMethodA(_object, id, values);
        return true;
    };
    return invoke<bool>(method, arguments, callMethod).has_value();
}

std::optional<bool> JavaObject::callBool(size_t method, Arguments arguments) const {
    return invoke<bool>(method, arguments, [this](JNIEnv* env, jmethodID id, const jvalue* values) {
        // Compared with JNI_FALSE, so that a jboolean of any other value counts as true.
        return env->CallBooleanMethodA(_object, id, values) != JNI_FALSE;
    });
}

std::optional<int> JavaObject::callInt(size_t method, Arguments arguments) const {
    return invoke<int>(method, arguments, [this](JNIEnv* env, jmethodID id, const jvalue* values) {
        return env->CallIntMethodA(_object, id, values);
    });
}

std::optional<float> JavaObject::callFloat(size_t method, Arguments arguments) const {
    return invoke<float>(method, arguments,
                         [this](JNIEnv* env, jmethodID id, const jvalue* values) {
                             return env->CallFloatMethodA(_object, id, values);
                         });
}

std::string JavaObject::callText(size_t method, Arguments arguments) const {
    const auto callMethod = [this](JNIEnv* env, jmethodID id, const jvalue* values) {
        jobject string = env->CallObjectMethodA(_object, id, values);
        // The text must be copied here, while the frame still holds the Java string.
        return env->ExceptionCheck() ? "" : JNIHelper::toText(env, string);
    };
    return invoke<std::string>(method, arguments, callMethod).value_or("");
}

std::vector<std::string> JavaObject::callTextList(size_t method, Arguments arguments) const {
    using Texts = std::vector<std::string>;
    const auto callMethod = [this](JNIEnv* env, jmethodID id, const jvalue* values) {
        return toTextList(env, env->CallObjectMethodA(_object, id, values));
    };
    return invoke<Texts>(method, arguments, callMethod).value_or(Texts());
}
