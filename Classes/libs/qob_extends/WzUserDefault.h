#pragma once

#include <optional>
#include <string>

#include "Classes/libs/qob_extends/WzXML.h"

namespace namespaceWz {

/// Typed values in "WzUserDefault.xml" in the writable folder. Nothing is cached: every access
/// reads the file, so this is no store for every frame. A key without a text gives the fallback.
class WzUserDefault : public WzXML {
public:
    /// Creates the file when it is missing; null when that fails.
    static WzUserDefault* getInstance();
    /// Forgets the instance and where its file is.
    static void destroy();

    static bool createXMLFile();
    static bool isXMLFileExist();
    static const std::string& getXMLFilePath();
    /// Deletes the file.
    bool reset();

    bool getBoolForKey(const char* key, bool fallback);
    int getIntegerForKey(const char* key, int fallback);
    float getFloatForKey(const char* key, float fallback);
    double getDoubleForKey(const char* key, double fallback);
    std::string getStringForKey(const char* key, const std::string& fallback);

    void setBoolForKey(const char* key, bool value);
    void setIntegerForKey(const char* key, int value);
    void setFloatForKey(const char* key, float value);
    void setDoubleForKey(const char* key, double value);
    void setStringForKey(const char* key, const std::string& value);

private:
    WzUserDefault() = default;
    static void initXMLFilePath();
    static std::optional<std::string> findText(const char* key);

    static WzUserDefault* m_spUserDefault;
    static std::string m_sFilePath;
    static bool m_sbIsFilePathInitialized;
};

}  // namespace namespaceWz
