#pragma once

#include <functional>

/// Calls a copy of the callback, which may therefore replace or clear itself.
template <class... Parameters, class... Arguments>
void callIfSet(std::function<void(Parameters...)> callback, const Arguments&... arguments) {
    if (callback) callback(arguments...);
}
