/*
 * Hosts one Java machine for the whole test process and wraps each test in its own set of checks.
 * SetUp() starts the machine if needed, opens a frame for local references and starts collecting
 * error lines; TearDown() drops the game's services, closes the frame and fails the test for
 * whatever is left over. The machine and its env are static and shared by the tests, and the env
 * is valid only on the thread that started the machine, so the helpers must be called there.
 */
#include "tests/jni/JvmTest.h"

#include <utility>

#include "Classes/platform_bridges/PlatformServices.h"
#include "Classes/platform_bridges/jni/JNIHelper.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"

// The machine handles segmentation faults itself, and never frees its memory.
extern "C" const char* __asan_default_options() {
    return "handle_segv=0:detect_leaks=0";
}

namespace {

// Global because the machine's vfprintf hook is a bare C function that carries no pointer to the
// fixture.
std::string machineOutput;

jint JNICALL noteMachineOutput(FILE*, const char* pattern, va_list arguments) {
    const std::string text = engine::formatList(pattern, arguments);
    std::fputs(text.c_str(), stderr);
    machineOutput += text;
    return static_cast<jint>(text.size());
}

jint startMachine(JavaVM** machine, JNIEnv** env) {
    JavaVMOption options[] = {
        {const_cast<char*>("vfprintf"), reinterpret_cast<void*>(noteMachineOutput)},
        {const_cast<char*>("-Xcheck:jni")},
        {const_cast<char*>("-Xmx32m")},
        {const_cast<char*>("-XX:-UsePerfData")},
        {const_cast<char*>("-Djava.class.path=" SERVICES_JAR)},
        {const_cast<char*>("-Dquilldale.library=" NATIVE_LIBRARY)},
    };
    // JNI_FALSE makes the start fail on an option that the machine does not know, where JNI_TRUE
    // would ignore it.
    JavaVMInitArgs arguments{JNI_VERSION_1_8, std::size(options), options, JNI_FALSE};
    return JNI_CreateJavaVM(machine, reinterpret_cast<void**>(env), &arguments);
}

}  // namespace

void JvmTest::SetUp() {
    // A process can start only one.
    if (!machine) {
        ASSERT_EQ(startMachine(&machine, &env), JNI_OK);
    }
    // Native code called from no Java method gets no automatic cleanup of local references; this
    // frame lets TearDown() free all of the test's at once. 64 is the capacity guaranteed, not a
    // limit.
    env->PushLocalFrame(64);
    // Cleared after the start, so that what the machine prints while starting is not held against
    // the test.
    machineOutput.clear();
    engine::setLogSink([this](engine::LogLevel level, const std::string& line) {
        if (level == engine::LogLevel::Error) _errors.push_back(line);
    });
    activity = newObject("org/quilldale/GameActivity");
}

void JvmTest::TearDown() {
    // googletest calls TearDown() even when an assertion in SetUp() failed, and then there is no
    // env to use.
    if (!machine) return;
    // Done while the log sink is still in place, so an error line from dropping the services
    // counts as well. The sink holds `this` and must be gone before the fixture is.
    PlatformServices::get() = PlatformServices();
    engine::setLogSink({});
    expectNoException();
    env->PopLocalFrame(nullptr);
    EXPECT_EQ(machineOutput, "");
    EXPECT_EQ(_errors, std::vector<std::string>());
}

void JvmTest::expectNoException() {
    if (!env->ExceptionCheck()) return;
    // Prints the exception and also clears it; most JNI calls are not allowed while one is
    // pending.
    env->ExceptionDescribe();
    ADD_FAILURE() << "Java threw an exception";
}

jobject JvmTest::newObject(const std::string& javaClass) {
    jclass type = env->FindClass(javaClass.c_str());
    expectNoException();
    jobject object = env->NewObject(type, env->GetMethodID(type, "<init>", "()V"));
    expectNoException();
    return object;
}

jobject JvmTest::registerService(const std::string& javaClass) {
    jobject service = newObject("com/common/android/" + javaClass);
    call(service, "nativeInit");
    return service;
}

void JvmTest::call(jobject object, const char* method) {
    env->CallVoidMethod(object, env->GetMethodID(env->GetObjectClass(object), method, "()V"));
    expectNoException();
}

std::string JvmTest::takeCalls() {
    jclass type = env->FindClass("org/quilldale/Calls");
    jmethodID take = env->GetStaticMethodID(type, "take", "()Ljava/lang/String;");
    jobject calls = env->CallStaticObjectMethod(type, take);
    expectNoException();
    return JNIHelper::toText(env, calls);
}

std::vector<std::string> JvmTest::takeErrors() {
    return std::exchange(_errors, {});
}
