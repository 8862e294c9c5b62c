/*
 * Passes typed reads and writes on to WzUserDefault. Two templates take the store's getter or
 * setter as a member pointer, so the rule for a missing store stands in one place for all the
 * types. setData picks the setter by the type that the value holds.
 */
#include "Classes/DataHelper.h"

#include "Classes/libs/qob_extends/WzUserDefault.h"
#include "engine/core/Value.h"

using namespaceWz::WzUserDefault;

namespace {

/// Asks the store, or answers the fallback when there is no store.
template <class T, class Fallback>
T read(T (WzUserDefault::*getter)(const char*, Fallback), const std::string& key,
       const T& fallback) {
    // The store is asked for at each call and not kept, since reset deletes its file and the next
    // access starts a new one. Fallback is a parameter of its own because a getter may take its
    // fallback in another form than it answers, such as a reference for a string.
    auto* store = WzUserDefault::getInstance();
    return store ? (store->*getter)(key.c_str(), fallback) : fallback;
}

/// Stores nothing when there is no store.
template <class Value, class T>
void write(void (WzUserDefault::*setter)(const char*, Value), const std::string& key,
           const T& value) {
    // The key goes over as a C string, so it ends at its first zero byte.
    if (auto* store = WzUserDefault::getInstance()) (store->*setter)(key.c_str(), value);
}

}  // namespace

void DataHelper::setData(const std::string& key, const engine::Value& value) {
    using enum engine::Value::Type;
    switch (value.getType()) {
        case Integer: return setInt(key, value.asInt());
        case Float: return setFloat(key, value.asFloat());
        case Double: return setDouble(key, value.asDouble());
        case Boolean: return setBool(key, value.asBool());
        case String: return setString(key, value.asString());
        // Other types are dropped without a sign to the caller, and what was stored under the key
        // stays.
        default: return;
    }
}

void DataHelper::setInt(const std::string& key, int value) {
    write(&WzUserDefault::setIntegerForKey, key, value);
}

int DataHelper::getInt(const std::string& key, int fallback) {
    return read(&WzUserDefault::getIntegerForKey, key, fallback);
}

void DataHelper::setFloat(const std::string& key, float value) {
    write(&WzUserDefault::setFloatForKey, key, value);
}

float DataHelper::getFloat(const std::string& key, float fallback) {
    return read(&WzUserDefault::getFloatForKey, key, fallback);
}

void DataHelper::setDouble(const std::string& key, double value) {
    write(&WzUserDefault::setDoubleForKey, key, value);
}

double DataHelper::getDouble(const std::string& key, double fallback) {
    return read(&WzUserDefault::getDoubleForKey, key, fallback);
}

void DataHelper::setBool(const std::string& key, bool value) {
    write(&WzUserDefault::setBoolForKey, key, value);
}

bool DataHelper::getBool(const std::string& key, bool fallback) {
    return read(&WzUserDefault::getBoolForKey, key, fallback);
}

void DataHelper::setString(const std::string& key, const std::string& value) {
    write(&WzUserDefault::setStringForKey, key, value);
}

std::string DataHelper::getString(const std::string& key, const std::string& fallback) {
    return read(&WzUserDefault::getStringForKey, key, fallback);
}

void DataHelper::reset() {
    // Without a store there is no file to delete.
    if (auto* store = WzUserDefault::getInstance()) store->reset();
}
