#pragma once

#include <functional>
#include <string>

namespace engine {

enum class LogLevel { Debug, Error };

/// A trace line. Hidden unless the environment has QUILLDALE_LOG=debug.
[[gnu::format(printf, 1, 2)]] void logDebug(const char* pattern, ...);
bool showsDebugLines();
/// A real problem. A tour fails on any of these.
[[gnu::format(printf, 1, 2)]] void logError(const char* pattern, ...);

using LogSink = std::function<void(LogLevel, const std::string&)>;
/// Sends every line, from any thread, to the sink. An empty sink restores the standard one, which
/// writes to standard error and tells each problem once.
void setLogSink(LogSink sink);

}  // namespace engine
