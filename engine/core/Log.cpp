/*
 * Sends log lines to the sink if one is set, and otherwise to stderr. Both log functions format
 * their text first and pass it to one writer, which holds the lock while it delivers. The
 * environment setting matters only without a sink.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <set>
#include <string_view>

#include "engine/core/Format.h"

namespace engine {
namespace {

struct Log {
    // Recursive, since the sink is called under the lock and may itself log.
    std::recursive_mutex mutex;
    LogSink sink;
    std::set<std::string> toldProblems;
};

Log& theLog() {
    // Never deleted, so destructors of static objects can still log at exit.
    static auto* log = new Log;
    return *log;
}

void write(LogLevel level, const std::string& line) {
    Log& log = theLog();
    const std::lock_guard lock(log.mutex);
    if (log.sink) {
        log.sink(level, line);
    } else if (level == LogLevel::Error) {
        // A repeated error line is printed just once.
        if (log.toldProblems.insert(line).second) std::fprintf(stderr, "error: %s\n", line.c_str());
    } else if (showsDebugLines()) {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
}

}  // namespace

bool showsDebugLines() {
    static const char* const setting = std::getenv("QUILLDALE_LOG");
    return setting && std::string_view(setting) == "debug";
}

void logDebug(const char* pattern, ...) {
    va_list arguments;
    va_start(arguments, pattern);
    write(LogLevel::Debug, formatList(pattern, arguments));
    va_end(arguments);
}

void logError(const char* pattern, ...) {
    va_list arguments;
    va_start(arguments, pattern);
    write(LogLevel::Error, formatList(pattern, arguments));
    va_end(arguments);
}

void setLogSink(LogSink sink) {
    const std::lock_guard lock(theLog().mutex);
    theLog().sink = std::move(sink);
}

}  // namespace engine
