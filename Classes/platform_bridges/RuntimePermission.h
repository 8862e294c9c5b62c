#pragma once

#include <functional>

/// Asks the platform for permissions. The game needs none.
class RuntimePermission {
public:
    static RuntimePermission* getInstance();

    void requestRuntimePermissions(int requestCode, long permissions);
    /// For the platform's service.
    void reportResult(int requestCode, bool granted);

    std::function<void(int requestCode, bool granted)> resultCallback;
};
