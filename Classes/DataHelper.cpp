#include "Classes/DataHelper.h"

#include "Classes/libs/qob_extends/WzUserDefault.h"
#include "engine/core/Value.h"

using namespaceWz::WzUserDefault;

void DataHelper::setData(const std::string& key, const engine::Value& value) {
    using enum engine::Value::Type;
    switch (value.getType()) {
        case Integer: return setInt(key, value.asInt());
        case Float: return setFloat(key, value.asFloat());
        case Double: return setDouble(key, value.asDouble());
        case Boolean: return setBool(key, value.asBool());
        case String: return setString(key, value.asString());
        default: return;
    }
}

void DataHelper::setInt(const std::string& key, int value) {
    if (auto* store = WzUserDefault::getInstance()) store->setIntegerForKey(key.c_str(), value);
}

int DataHelper::getInt(const std::string& key, int fallback) {
    auto* store = WzUserDefault::getInstance();
    return store ? store->getIntegerForKey(key.c_str(), fallback) : fallback;
}

void DataHelper::setFloat(const std::string& key, float value) {
    if (auto* store = WzUserDefault::getInstance()) store->setFloatForKey(key.c_str(), value);
}

float DataHelper::getFloat(const std::string& key, float fallback) {
    auto* store = WzUserDefault::getInstance();
    return store ? store->getFloatForKey(key.c_str(), fallback) : fallback;
}

void DataHelper::setDouble(const std::string& key, double value) {
    if (auto* store = WzUserDefault::getInstance()) store->setDoubleForKey(key.c_str(), value);
}

double DataHelper::getDouble(const std::string& key, double fallback) {
    auto* store = WzUserDefault::getInstance();
    return store ? store->getDoubleForKey(key.c_str(), fallback) : fallback;
}

void DataHelper::setBool(const std::string& key, bool value) {
    if (auto* store = WzUserDefault::getInstance()) store->setBoolForKey(key.c_str(), value);
}

bool DataHelper::getBool(const std::string& key, bool fallback) {
    auto* store = WzUserDefault::getInstance();
    return store ? store->getBoolForKey(key.c_str(), fallback) : fallback;
}

void DataHelper::setString(const std::string& key, const std::string& value) {
    if (auto* store = WzUserDefault::getInstance()) store->setStringForKey(key.c_str(), value);
}

std::string DataHelper::getString(const std::string& key, const std::string& fallback) {
    auto* store = WzUserDefault::getInstance();
    return store ? store->getStringForKey(key.c_str(), fallback) : fallback;
}

void DataHelper::reset() {
    if (auto* store = WzUserDefault::getInstance()) store->reset();
}
