#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Value.h"

namespace engine {

/// Checked reading of an object in a JSON file. Safe on any thread.
///
/// A key that is absent gives its default. One of the wrong type does too, and fails the file: the
/// first problem is kept for all the file's objects, so a reader asks once, at its end.
class JsonObject {
public:
    /// The file's top object; an empty one that has failed when there is none.
    static JsonObject load(const std::string& path);
    /// The same for a small file that is read again and again, such as a layout: the last few are
    /// kept parsed, for as long as their bytes do not change.
    static JsonObject loadKept(const std::string& path);
    /// The value as a finite number; nothing for any other.
    static std::optional<float> toNumber(const Value& value);

    bool has(const std::string& key) const { return !_value[key].isNull(); }
    std::vector<std::string> keys() const;

    bool flag(const std::string& key, bool otherwise) const;
    float number(const std::string& key, float otherwise) const;
    int integer(const std::string& key, int otherwise) const;
    std::string text(const std::string& key, const std::string& otherwise = "") const;
    std::string requiredText(const std::string& key) const;
    /// The index of the text among the choices.
    int choice(const std::string& key, std::initializer_list<std::string_view> choices,
               int otherwise) const;
    Color color(const std::string& key, Color otherwise) const;
    Vec2 point(const std::string& key, Vec2 otherwise) const;
    std::optional<Size> size(const std::string& key) const;
    /// Exactly `count` numbers, or none. A single number stands for all.
    std::vector<float> numbers(const std::string& key, size_t count) const;
    const ValueVector& list(const std::string& key) const;
    std::vector<std::string> texts(const std::string& key) const;
    JsonObject object(const std::string& key) const;
    std::vector<JsonObject> objects(const std::string& key) const;

    /// Fails the file with "<where the key is> <complaint>".
    void fail(const std::string& key, const std::string& complaint) const;
    bool hasFailed() const { return !_problem->empty(); }
    const std::string& getProblem() const { return *_problem; }

private:
    JsonObject(Value value, std::string place, std::shared_ptr<std::string> problem);
    JsonObject child(const Value& value, const std::string& key) const;
    bool holds(const std::string& key, Value::Type type, const char* typeName) const;

    Value _value;
    std::string _place;
    std::shared_ptr<std::string> _problem;
};

}  // namespace engine
