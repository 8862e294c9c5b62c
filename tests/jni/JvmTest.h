#pragma once

#include <gtest/gtest.h>
#include <jni.h>

#include <string>
#include <vector>

/// A real Java machine with its JNI checks on, which has loaded the game's native library and the
/// services in java/. A warning of the machine, or an error line that the test has not taken, fails
/// the test.
class JvmTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Makes an object of a class below com/common/android, and lets it register itself.
    jobject registerService(const std::string& javaClass);
    jobject newObject(const std::string& javaClass);
    /// Calls a Java method without arguments or result.
    void call(jobject object, const char* method);
    /// What the Java services were asked since the last time, separated by "; ".
    std::string takeCalls();
    std::vector<std::string> takeErrors();

    static inline JavaVM* machine = nullptr;
    static inline JNIEnv* env = nullptr;
    jobject activity = nullptr;

private:
    void expectNoException();

    std::vector<std::string> _errors;
};
