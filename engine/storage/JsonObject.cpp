/*
 * Wraps a parsed JSON file so that callers can ask for typed members with defaults and check for
 * trouble once at the end. Loading turns the text into a `Value` tree. Objects taken from it carry
 * their place in the file and share one problem text with the top. A member of the wrong type is
 * noted there by `fail` and the reading goes on, and only the first complaint is kept, a failed
 * load included.
 */
#include "engine/storage/JsonObject.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/Format.h"
#include "engine/storage/Files.h"
#include "engine/storage/KeptValues.h"

namespace engine {
namespace {

constexpr int MOST_DEPTH = 64;
/// Far beyond any length or count in an asset, and small enough for an int.
constexpr double LARGEST_NUMBER = 1e9;

Value toValue(const nlohmann::json& json, int depth, std::string& problem) {
    // The top value has depth 0, so 64 levels below it are allowed. The limit bounds the recursion
    // here.
    if (depth > MOST_DEPTH) {
        problem = "it is nested too deeply";
        return {};
    }
    if (json.is_boolean()) return json.get<bool>();
    // Whole numbers become doubles too, which is why `toNumber` needs to look for one type only.
    if (json.is_number()) return json.get<double>();
    if (json.is_string()) return json.get<std::string>();
    if (json.is_array()) {
        ValueVector values;
        for (const auto& item : json) values.push_back(toValue(item, depth + 1, problem));
        return values;
    }
    if (json.is_object()) {
        ValueMap values;
        for (const auto& [key, item] : json.items()) {
            values.emplace(key, toValue(item, depth + 1, problem));
        }
        return values;
    }
    // A JSON null ends up here as an empty value.
    return {};
}

Value parse(const std::string& text, std::string& problem) {
    // The library reports malformed text by throwing. The exception ends here, and callers see
    // only the problem text.
    try {
        return toValue(nlohmann::json::parse(text), 0, problem);
    } catch (const nlohmann::json::exception& error) {
        problem = error.what();
        return {};
    }
}

/// A layout is read each time its scene or popup is built. All that the game has fit.
Value parseKept(const std::string& path, const std::string& text, std::string& problem) {
    constexpr size_t LARGEST_KEPT = 16 * 1024;
    static KeptValues kept(32);
    // A text above 16 KiB is parsed afresh at each call, so a big file takes no place in the
    // store.
    return text.size() > LARGEST_KEPT ? parse(text, problem)
                                      : kept.parsed(path, text, problem, parse);
}

/// The top value and the problem.
std::pair<Value, std::shared_ptr<std::string>> readTop(const std::string& path, bool keeps) {
    auto problem = std::make_shared<std::string>();
    Value top;
    if (const auto text = Files::read(path, problem.get())) {
        top = keeps ? parseKept(path, *text, *problem) : parse(*text, *problem);
    }
    // Only asked when nothing went wrong before, so that the reason for a failed read or parse is
    // not replaced.
    if (problem->empty() && top.getType() != Value::Type::Map) *problem = "it is no JSON object";
    return {std::move(top), std::move(problem)};
}

}  // namespace

JsonObject::JsonObject(Value value, std::string place, std::shared_ptr<std::string> problem)
    : _value(std::move(value)), _place(std::move(place)), _problem(std::move(problem)) {}

JsonObject JsonObject::load(const std::string& path) {
    // Goes past the store of kept values, so loading this way shares none of its state between
    // threads.
    auto [top, problem] = readTop(path, false);
    return {std::move(top), "", std::move(problem)};
}

JsonObject JsonObject::loadKept(const std::string& path) {
    auto [top, problem] = readTop(path, true);
    return {std::move(top), "", std::move(problem)};
}

std::optional<float> JsonObject::toNumber(const Value& value) {
    // Numbers beyond a billion either way count as no number, which lets `integer` cast its result
    // to int.
    if (value.getType() != Value::Type::Double || std::abs(value.asDouble()) > LARGEST_NUMBER) {
        return std::nullopt;
    }
    return value.asFloat();
}

std::vector<std::string> JsonObject::keys() const {
    std::vector<std::string> names;
    for (const auto& entry : _value.asMap()) names.push_back(entry.first);
    return names;
}

bool JsonObject::flag(const std::string& key, bool otherwise) const {
    return holds(key, Value::Type::Boolean, "true or false") ? _value[key].asBool() : otherwise;
}

float JsonObject::number(const std::string& key, float otherwise) const {
    const auto found = toNumber(_value[key]);
    // A missing key quietly gives the default, while a present one that is unusable, or too large,
    // is complained of.
    if (!found && has(key)) fail(key, "must be a number");
    return found.value_or(otherwise);
}

int JsonObject::integer(const std::string& key, int otherwise) const {
    // Rounds to the nearest whole number, with halves away from zero: 2.5 gives 3 and -2.5 gives
    // -3.
    return has(key) ? static_cast<int>(std::lround(number(key, otherwise))) : otherwise;
}

std::string JsonObject::text(const std::string& key, const std::string& otherwise) const {
    return holds(key, Value::Type::String, "a text") ? _value[key].asString() : otherwise;
}

std::string JsonObject::requiredText(const std::string& key) const {
    if (!has(key)) fail(key, "is missing");
    // After the complaint the caller still gets a text, so it must not take the return as proof
    // that the key was there.
    return text(key);
}

int JsonObject::choice(const std::string& key, std::initializer_list<std::string_view> choices,
                       int otherwise) const {
    if (!has(key)) return otherwise;
    const auto found = std::ranges::find(choices, text(key));
    // The result is the position in the caller's list, so reordering that list changes what the
    // numbers mean.
    if (found != choices.end()) return static_cast<int>(found - choices.begin());
    fail(key, "can't be \"" + text(key) + "\"");
    return otherwise;
}

Color JsonObject::color(const std::string& key, Color otherwise) const {
    const auto found = Color::parse(text(key));
    if (!found && has(key)) fail(key, "must be a colour");
    return found.value_or(otherwise);
}

Vec2 JsonObject::point(const std::string& key, Vec2 otherwise) const {
    // A single number serves for both parts: 0.5 gives (0.5, 0.5).
    const auto pair = numbers(key, 2);
    return pair.empty() ? otherwise : Vec2(pair[0], pair[1]);
}

std::optional<Size> JsonObject::size(const std::string& key) const {
    if (!has(key)) return std::nullopt;
    const Vec2 pair = point(key, {});
    // The size is still returned after this complaint; the failure shows only in the shared
    // problem.
    if (pair.x < 0 || pair.y < 0) fail(key, "can't be negative");
    return Size(pair.x, pair.y);
}

std::vector<float> JsonObject::numbers(const std::string& key, size_t count) const {
    if (!has(key)) return {};
    // One number stands for all of them: 3 with a count of 4 gives 3, 3, 3, 3.
    if (const auto single = toNumber(_value[key])) return std::vector<float>(count, *single);
    std::vector<float> found;
    for (const Value& item : list(key)) {
        if (const auto number = toNumber(item)) found.push_back(*number);
    }
    // The list's own length is compared too, since items that are no numbers were left out. For a
    // count of 2, [1, 2, "x"] yields two numbers but must still be refused.
    if (found.size() == count && list(key).size() == count) return found;
    fail(key, format("must be %zu numbers", count));
    return {};
}

const ValueVector& JsonObject::list(const std::string& key) const {
    // The result is not needed: a wrong type is noted here and a missing key passes without
    // complaint.
    holds(key, Value::Type::Vector, "a list");
    return _value[key].asVector();
}

std::vector<std::string> JsonObject::texts(const std::string& key) const {
    std::vector<std::string> found;
    for (const Value& item : list(key)) {
        if (item.getType() == Value::Type::String) found.push_back(item.asString());
        else fail(key, "must hold only texts");
    }
    return found;
}

JsonObject JsonObject::object(const std::string& key) const {
    holds(key, Value::Type::Map, "an object");
    // The child is made even after a complaint, so that callers can go on asking it for members.
    return child(_value[key], key);
}

std::vector<JsonObject> JsonObject::objects(const std::string& key) const {
    std::vector<JsonObject> found;
    for (const Value& item : list(key)) {
        if (item.getType() != Value::Type::Map) fail(key, "must hold only objects");
        // Items of the wrong type are added as well, which keeps the index in the place equal to
        // the index in the file.
        found.push_back(child(item, format("%s[%zu]", key.c_str(), found.size())));
    }
    return found;
}

void JsonObject::fail(const std::string& key, const std::string& complaint) const {
    // Later complaints are often only a result of the first, so they don't replace it. The place
    // leads the message, as in "bones[2].parent must be a bone listed before".
    if (!hasFailed()) *_problem = _place + key + " " + complaint;
}

JsonObject JsonObject::child(const Value& value, const std::string& key) const {
    // The child's place ends in a dot, ready for a key to follow, and its problem is the parent's
    // own and not a copy.
    return {value, _place + key + ".", _problem};
}

bool JsonObject::holds(const std::string& key, Value::Type type, const char* typeName) const {
    // True only for the right type. A missing key gives false without a complaint, which is what
    // makes members optional.
    if (_value[key].getType() == type) return true;
    if (has(key)) fail(key, format("must be %s", typeName));
    return false;
}

}  // namespace engine
