/*
 * Remembers the application constructed last and opens pages for it. launch runs two hooks in
 * order, the context attributes before the game's own start, and returns the result of the second.
 * openPage passes a web address on as it is and turns an asset's path into a file URL, for
 * whichever opener the host has set.
 */
#include "engine/scene/Application.h"

#include <cctype>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

Application* runningApplication = nullptr;
Application::PageOpener pageOpener;

std::string fileUrl(const std::string& path) {
    std::string url = "file://";
    // Bytes are taken unsigned, as isalnum requires; a space becomes %20.
    for (const unsigned char c : path) {
        const bool plain = std::isalnum(c) || c == '/' || c == '.' || c == '-' || c == '_';
        url += plain ? std::string(1, static_cast<char>(c)) : format("%%%02X", c);
    }
    return url;
}

}  // namespace

Application* Application::getInstance() {
    return runningApplication;
}

Application::Application() {
    runningApplication = this;
}

Application::~Application() {
    // A newer instance may have taken the place already; it stays.
    if (runningApplication == this) runningApplication = nullptr;
}

bool Application::launch() {
    initGLContextAttrs();
    return applicationDidFinishLaunching();
}

bool Application::openPage(const std::string& address) {
    const bool isWeb = address.starts_with("https://") || address.starts_with("http://");
    if (!isWeb && !Files::exists(address)) {
        logError("%s: no such page", address.c_str());
        return false;
    }
    if (pageOpener && pageOpener(isWeb ? address : fileUrl(Files::fullPath(address)))) return true;
    logError("%s: the page could not be opened", address.c_str());
    return false;
}

void Application::setPageOpener(PageOpener opener) {
    pageOpener = std::move(opener);
}

}  // namespace engine
