#pragma once

#include <string>

namespace engine {
class Value;
}

namespace namespaceWz {

/// A store of typed values by key.
class DataInterface {
public:
    /// Stores a number, a bool or a text by its type; any other value is passed over.
    virtual void setData(const std::string& key, const engine::Value& value) = 0;
    virtual void setInt(const std::string& key, int value) = 0;
    virtual int getInt(const std::string& key, int fallback) = 0;
    virtual void setFloat(const std::string& key, float value) = 0;
    virtual float getFloat(const std::string& key, float fallback) = 0;
    virtual void setDouble(const std::string& key, double value) = 0;
    virtual double getDouble(const std::string& key, double fallback) = 0;
    virtual void setBool(const std::string& key, bool value) = 0;
    virtual bool getBool(const std::string& key, bool fallback) = 0;
    virtual void setString(const std::string& key, const std::string& value) = 0;
    virtual std::string getString(const std::string& key, const std::string& fallback) = 0;

protected:
    ~DataInterface() = default;
};

}  // namespace namespaceWz
