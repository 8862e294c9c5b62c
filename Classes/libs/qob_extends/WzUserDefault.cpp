/*
 * Keeps settings as text under keys in one XML file in the writable folder. The typed getters look
 * a key up through `findText` and convert what they find, or give the fallback; the typed setters
 * convert to text and end in `setStringForKey`. Start from `getInstance`, which creates the file
 * when it isn't there.
 */
#include "Classes/libs/qob_extends/WzUserDefault.h"

#include <tinyxml2.h>

#include "engine/core/Format.h"
#include "engine/core/Value.h"
#include "engine/storage/Files.h"

namespace namespaceWz {

WzUserDefault* WzUserDefault::m_spUserDefault = nullptr;
std::string WzUserDefault::m_sFilePath;
bool WzUserDefault::m_sbIsFilePathInitialized = false;

// The file is checked on each call, even when the instance exists, so one deleted by `reset` is
// made again here.
WzUserDefault* WzUserDefault::getInstance() {
    // A file that is there but can't be opened must not be replaced by an empty one.
    if (!engine::Files::exists(getXMLFilePath()) && !createXMLFile()) return nullptr;
    if (!m_spUserDefault) m_spUserDefault = new WzUserDefault;
    return m_spUserDefault;
}

void WzUserDefault::destroy() {
    // Clears the pointer before releasing, so that it never points to a released instance.
    if (m_spUserDefault) std::exchange(m_spUserDefault, nullptr)->release();
    m_sbIsFilePathInitialized = false;
}

void WzUserDefault::initXMLFilePath() {
    if (m_sbIsFilePathInitialized) return;
    m_sFilePath = engine::Files::getWritablePath() + "WzUserDefault.xml";
    m_sbIsFilePathInitialized = true;
}

const std::string& WzUserDefault::getXMLFilePath() {
    initXMLFilePath();
    return m_sFilePath;
}

bool WzUserDefault::createXMLFile() {
    tinyxml2::XMLDocument document;
    addDefaultHeader(&document);
    document.InsertEndChild(document.NewElement("WzUserDefaultRoot"));
    return WzXML::createXMLFile(getXMLFilePath(), &document);
}

bool WzUserDefault::isXMLFileExist() {
    return WzXML::isXMLFileExist(getXMLFilePath());
}

bool WzUserDefault::reset() {
    return removeXMLFile(getXMLFilePath());
}

std::optional<std::string> WzUserDefault::findText(const char* key) {
    Document document;
    tinyxml2::XMLElement* root = nullptr;
    const auto* element = getXMLNodeForKey(getXMLFilePath(), key, root, document);
    // An element without text counts as absent, so the getters give their fallback.
    if (!element || !element->GetText()) return std::nullopt;
    // The text belongs to `document`, which ends with this method, so a copy goes out.
    return element->GetText();
}

bool WzUserDefault::getBoolForKey(const char* key, bool fallback) {
    const auto text = findText(key);
    // Stored text other than exactly `true`, even `1`, reads as false; the fallback serves only a
    // missing value.
    return text ? *text == "true" : fallback;
}

int WzUserDefault::getIntegerForKey(const char* key, int fallback) {
    const auto text = findText(key);
    return text ? engine::Value(*text).asInt() : fallback;
}

float WzUserDefault::getFloatForKey(const char* key, float fallback) {
    return static_cast<float>(getDoubleForKey(key, fallback));
}

double WzUserDefault::getDoubleForKey(const char* key, double fallback) {
    const auto text = findText(key);
    return text ? engine::Value(*text).asDouble() : fallback;
}

std::string WzUserDefault::getStringForKey(const char* key, const std::string& fallback) {
    return findText(key).value_or(fallback);
}

void WzUserDefault::setBoolForKey(const char* key, bool value) {
    setStringForKey(key, value ? "true" : "false");
}

void WzUserDefault::setIntegerForKey(const char* key, int value) {
    setStringForKey(key, engine::format("%d", value));
}

void WzUserDefault::setFloatForKey(const char* key, float value) {
    setDoubleForKey(key, value);
}

void WzUserDefault::setDoubleForKey(const char* key, double value) {
    // Six decimals are kept: 1.23456789 is stored as 1.234568, and 0.0000001 as zero.
    setStringForKey(key, engine::format("%f", value));
}

void WzUserDefault::setStringForKey(const char* key, const std::string& value) {
    setValueForKey(getXMLFilePath(), key, value.c_str());
}

}  // namespace namespaceWz
