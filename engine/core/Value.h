#pragma once

#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace engine {

class Value;
using ValueVector = std::vector<Value>;
using ValueMap = std::map<std::string, Value>;

/// An unchangeable value of any simple type, which converts to the others as well as it can.
class Value {
public:
    enum class Type { None, Boolean, Integer, Float, Double, String, Vector, Map };

    Value() = default;
    Value(bool value) : _held(value) {}
    Value(int value) : _held(value) {}
    Value(float value) : _held(value) {}
    Value(double value) : _held(value) {}
    Value(const char* text) : _held(std::string(text)) {}
    Value(std::string text) : _held(std::move(text)) {}
    Value(ValueVector values);
    Value(ValueMap values);
    Value(const void*) = delete;  // It would pass for a bool.

    Type getType() const { return static_cast<Type>(_held.index()); }
    bool isNull() const { return getType() == Type::None; }

    /// A text gives its leading number, or 0.
    int asInt() const;
    float asFloat() const;
    double asDouble() const;
    /// A text is true unless it is empty, "0" or "false".
    bool asBool() const;
    std::string asString() const;
    /// These two are empty for a value of another type.
    const ValueVector& asVector() const;
    const ValueMap& asMap() const;
    /// The entry of a map; a null value when there is none.
    const Value& operator[](const std::string& key) const;

private:
    std::variant<std::monostate, bool, int, float, double, std::string,
                 std::shared_ptr<const ValueVector>, std::shared_ptr<const ValueMap>>
        _held;
};

}  // namespace engine
