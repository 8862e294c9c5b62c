#pragma once

#include <jni.h>

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "Classes/platform_bridges/PlatformServices.h"

struct JavaMethod {
    const char* name;
    const char* signature;
    /// The error line for a class that lacks it.
    const char* missing;
};

/// What a bridge expects of its Java class, and the error lines of its registration.
struct JavaClass {
    std::span<const JavaMethod> methods;
    const char* noClass;
    const char* noReference;
};

/// The object that a Java service has registered. Methods go by their index in the class's table.
///
/// A call does nothing, and answers nothing, when no object is registered, when the registration
/// stopped before that method, or when the method throws.
class JavaObject {
public:
    using Argument = std::variant<bool, jint, jlong, std::string, TextMap>;
    using Arguments = std::initializer_list<Argument>;

    JavaObject() = default;
    JavaObject(const JavaObject&) = delete;
    JavaObject& operator=(const JavaObject&) = delete;
    ~JavaObject();

    /// Takes the place of an earlier object, and looks the methods up until one is missing.
    void bind(JNIEnv* env, jobject object, const JavaClass& expected);

    /// Whether the call was made.
    bool call(size_t method, Arguments arguments = {}) const;
    std::optional<bool> callBool(size_t method, Arguments arguments = {}) const;
    std::optional<int> callInt(size_t method, Arguments arguments = {}) const;
    std::optional<float> callFloat(size_t method, Arguments arguments = {}) const;
    /// These two answer nothing as empty.
    std::string callText(size_t method, Arguments arguments = {}) const;
    std::vector<std::string> callTextList(size_t method, Arguments arguments = {}) const;

private:
    template <class Result, class Invoke>
    std::optional<Result> invoke(size_t method, Arguments arguments, Invoke callMethod) const;
    void unbind(JNIEnv* env);

    jobject _class = nullptr;
    jobject _object = nullptr;
    std::vector<jmethodID> _methods;
};
