#pragma once

#include <functional>
#include <string>

namespace engine {

/// What the host tells the game of its life. The instance that exists is the running application.
class Application {
public:
    static Application* getInstance();

    Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    virtual ~Application();

    /// Asks for the context attributes, then launches. False when the game could not start.
    bool launch();

    virtual void initGLContextAttrs() {}
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;

    /// Shows a web address, or a page among the assets, with the host's page opener. False, and an
    /// error line, when that fails.
    static bool openPage(const std::string& address);
    using PageOpener = std::function<bool(const std::string& url)>;
    static void setPageOpener(PageOpener opener);
};

}  // namespace engine
