/*
 * Runs the application on the desktop with the desktop's services registered.
 */
#include "Classes/AppDelegate.h"
#include "host/Desktop.h"
#include "host/services/DesktopServices.h"

int main() {
    // Declared first, so that it outlives the application.
    const DesktopServices services;
    AppDelegate application;
    return runOnDesktop(application);
}
