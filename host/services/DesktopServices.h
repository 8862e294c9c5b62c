#pragma once

#include <memory>

/// The far side of the bridges on a desktop, registered for as long as this object lives. It shows
/// no advertising, sends nothing anywhere and opens no connection.
class DesktopServices {
public:
    DesktopServices();
    ~DesktopServices();

private:
    struct Services;
    std::unique_ptr<Services> _services;
};
