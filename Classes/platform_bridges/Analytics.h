#pragma once

#include <map>
#include <string>

/// The game's way to the platform's analytics. Without a service everything is dropped.
class Analytics {
public:
    static Analytics* getInstance();

    void sendEvent(const std::string& category, const std::string& action, const std::string& label,
                   long value);
    void sendEvent(const std::string& category, const std::string& action);
    void sendEvent(const std::string& name, const std::map<std::string, std::string>& parameters);
    void sendScreenEvent(const std::string& name);
    void setDebugMode(bool debug);
    bool getDebugMode();
    void endSession();
};
