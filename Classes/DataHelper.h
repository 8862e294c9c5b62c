#pragma once

#include "Classes/libs/qob_extends/DataInterface.h"
#include "Classes/libs/qob_extends/SingleTon.h"

/// The game's handle on the XML settings file. Without that file, getters answer their fallback
/// and setters store nothing.
class DataHelper : public SingleTon<DataHelper>, public namespaceWz::DataInterface {
public:
    void setData(const std::string& key, const engine::Value& value) override;
    void setInt(const std::string& key, int value) override;
    int getInt(const std::string& key, int fallback) override;
    void setFloat(const std::string& key, float value) override;
    float getFloat(const std::string& key, float fallback) override;
    void setDouble(const std::string& key, double value) override;
    double getDouble(const std::string& key, double fallback) override;
    void setBool(const std::string& key, bool value) override;
    bool getBool(const std::string& key, bool fallback) override;
    void setString(const std::string& key, const std::string& value) override;
    std::string getString(const std::string& key, const std::string& fallback) override;

    /// Deletes the file; the next access starts an empty one.
    virtual void reset();
};
