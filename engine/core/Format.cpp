/*
 * Prints twice, first to measure and then into a string of that size, so text is never cut off.
 */
#include "engine/core/Format.h"

#include <cstdio>

namespace engine {

std::string format(const char* pattern, ...) {
    va_list arguments;
    va_start(arguments, pattern);
    std::string text = formatList(pattern, arguments);
    va_end(arguments);
    return text;
}

[[gnu::nonnull(1)]] std::string formatList(const char* pattern, va_list arguments) {
    va_list measuring;
    // Measuring uses up the list it reads, so `arguments` is kept fresh for the second pass.
    va_copy(measuring, arguments);
    const int length = std::vsnprintf(nullptr, 0, pattern, measuring);
    va_end(measuring);
    if (length <= 0) return {};

    std::string text(static_cast<size_t>(length), '\0');
    std::vsnprintf(text.data(), text.size() + 1, pattern, arguments);
    return text;
}

}  // namespace engine
