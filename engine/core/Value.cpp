/*
 * Converts a held value to the type that is asked for and falls back to 0, false, an empty text or
 * an empty container. The numeric conversions meet in asDouble, while asInt reads text by itself.
 * Lists and maps sit behind shared pointers to constant data, so copies of a value share them.
 */
#include "engine/core/Value.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "engine/core/Format.h"

namespace engine {

Value::Value(ValueVector values) : _held(std::make_shared<const ValueVector>(std::move(values))) {}
Value::Value(ValueMap values) : _held(std::make_shared<const ValueMap>(std::move(values))) {}

int Value::asInt() const {
    // Text is read as a whole number: "1e3" gives 1 here, but 1000 through asDouble.
    const auto* text = std::get_if<std::string>(&_held);
    const double number =
        text ? static_cast<double>(std::strtoll(text->c_str(), nullptr, 10)) : asDouble();
    // A NaN would pass through clamp into an undefined cast. Other numbers saturate: 3e9 gives
    // INT_MAX.
    return std::isnan(number) ? 0 : static_cast<int>(std::clamp<double>(number, INT_MIN, INT_MAX));
}

float Value::asFloat() const {
    return static_cast<float>(asDouble());
}

double Value::asDouble() const {
    switch (getType()) {
        case Type::Boolean: return std::get<bool>(_held);
        case Type::Integer: return std::get<int>(_held);
        case Type::Float: return std::get<float>(_held);
        case Type::Double: return std::get<double>(_held);
        case Type::String: return std::strtod(std::get<std::string>(_held).c_str(), nullptr);
        default: return 0;
    }
}

bool Value::asBool() const {
    const auto* text = std::get_if<std::string>(&_held);
    // Text is compared as written, so "0.0" is true although the number 0.0 is false.
    return text ? !text->empty() && *text != "0" && *text != "false" : asDouble() != 0;
}

std::string Value::asString() const {
    switch (getType()) {
        case Type::Boolean: return asBool() ? "true" : "false";
        case Type::Integer: return std::to_string(asInt());
        case Type::Float:
        // Six significant digits remain: 1234567.0 becomes "1.23457e+06".
        case Type::Double: return format("%g", asDouble());
        case Type::String: return std::get<std::string>(_held);
        default: return {};
    }
}

const ValueVector& Value::asVector() const {
    static const ValueVector none;
    const auto* values = std::get_if<std::shared_ptr<const ValueVector>>(&_held);
    return values && *values ? **values : none;
}

const ValueMap& Value::asMap() const {
    static const ValueMap none;
    const auto* values = std::get_if<std::shared_ptr<const ValueMap>>(&_held);
    return values && *values ? **values : none;
}

const Value& Value::operator[](const std::string& key) const {
    // Static because a reference to it is returned. Lookups can therefore be chained through
    // missing keys.
    static const Value none;
    const auto entry = asMap().find(key);
    return entry == asMap().end() ? none : entry->second;
}

}  // namespace engine
