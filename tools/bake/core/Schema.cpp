/*
 * Checks JSON values against a schema that maps keys to check functions, and words the complaints.
 * Plain checks such as is::text() test one value directly, while functions such as is::between()
 * and is::listOf() build a check from numbers, words or another check. A condition that does not
 * hold reaches expect(), which throws a BakeError quoting the value.
 */
#include "tools/bake/core/Schema.h"

#include <algorithm>

#include "tools/bake/core/BakeError.h"
#include "tools/bake/core/Text.h"

namespace bake {

void checkObject(const Json& object, const Schema& schema,
                 const std::vector<std::string>& requiredKeys) {
    is::object(object);
    for (const auto& [key, value] : object.items()) {
        if (!schema.contains(key)) throw BakeError("unknown key " + inQuotes(key));
        within(inQuotes(key), [&, &key = key, &value = value] { schema.at(key)(value); });
    }
    for (const auto& key : requiredKeys)
        if (!object.contains(key)) throw BakeError(inQuotes(key) + " is missing");
}

void expect(bool holds, const Json& value, const std::string& form) {
    constexpr size_t LONGEST_QUOTE = 60;
    if (!holds)
        throw BakeError("must be " + form + ", not " + value.dump().substr(0, LONGEST_QUOTE));
}

namespace is {

void text(const Json& value) {
    expect(value.is_string(), value, "a text");
}

void flag(const Json& value) {
    expect(value.is_boolean(), value, "true or false");
}

void number(const Json& value) {
    expect(value.is_number(), value, "a number");
}

void positive(const Json& value) {
    // The type is tested first because the library orders values of different types by their type,
    // so a text would count as above 0.
    expect(value.is_number() && value > 0, value, "above 0");
}

void whole(const Json& value) {
    expect(value.is_number_integer(), value, "a whole number");
}

void color(const Json& value) {
    // Anything but a text becomes "", which then fails the length test. The length of 9 allows two
    // more digits after #RRGGBB.
    const std::string code = value.is_string() ? lowerCase(value) : "";
    expect((code.size() == 7 || code.size() == 9) && code.starts_with('#') &&
               code.find_first_not_of("0123456789abcdef", 1) == code.npos,
           value, "a colour like #RRGGBB");
}

void list(const Json& value) {
    expect(value.is_array(), value, "a list");
}

void object(const Json& value) {
    expect(value.is_object(), value, "an object");
}

Check between(double least, double most) {
    return [=](const Json& value) {
        expect(value.is_number() && value >= least && value <= most, value,
               "from " + numberText(least) + " to " + numberText(most));
    };
}

Check numbers(size_t count) {
    return [=](const Json& value) {
        expect(value.is_array() && value.size() == count &&
                   std::all_of(value.begin(), value.end(), std::mem_fn(&Json::is_number)),
               value, std::to_string(count) + " numbers");
    };
}

Check numberOr(size_t count) {
    return [=](const Json& value) {
        if (!value.is_number()) numbers(count)(value);
    };
}

Check oneOf(std::vector<std::string> words) {
    return [words = std::move(words)](const Json& value) {
        // For anything but a text, get() would throw the library's own exception instead of a
        // BakeError, so the type is tested first.
        expect(value.is_string() && std::ranges::count(words, value.get<std::string>()) > 0, value,
               "one of " + Json(words).dump());
    };
}

Check listOf(Check item) {
    return [item = std::move(item)](const Json& value) {
        // Needed before the loop, since a single value can be iterated too and would pass as a
        // list of one.
        list(value);
        for (const Json& each : value) item(each);
    };
}

Check oneOrMore(Check item) {
    return [item = std::move(item)](const Json& value) {
        // An empty list goes to `item` itself, so oneOrMore(text) rejects [] with "must be a text,
        // not []".
        if (value.is_array() && !value.empty()) listOf(item)(value);
        else item(value);
    };
}

}  // namespace is
}  // namespace bake
