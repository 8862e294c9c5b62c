/*
 * Turns the XML of a property list into a tree of values, for callers that share parsed lists and
 * for those that keep their own result. The bytes go through parse, which lets a Reader walk the
 * elements by recursion. The Reader may go on after a bad element but keeps only the first
 * problem, and parse then drops the whole tree, so a caller gets a complete value or a null one
 * with a reason.
 */
#include "engine/storage/PropertyList.h"

#include <tinyxml2.h>

#include <cmath>
#include <string_view>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/KeptValues.h"

namespace engine {
namespace {

using tinyxml2::XMLElement;

/// Reads elements as values, and keeps the first problem.
class Reader {
public:
    Value read(const XMLElement& element) {
        const std::string_view kind = element.Name();
        if (kind == "dict") return readDictionary(element);
        if (kind == "array") return readArray(element);
        if (kind == "string") return textOf(element);
        if (kind == "true" || kind == "false") return kind == "true";

        // tinyxml2 answers a successful query with zero, hence the negations. A number that can't
        // be read, or a real that is not finite, falls through to the failure below, just as an
        // unknown element name does.
        int integer = 0;
        double real = 0;
        if (kind == "integer" && !element.QueryIntText(&integer)) return integer;
        if (kind == "real" && !element.QueryDoubleText(&real) && std::isfinite(real)) return real;
        return fail(element, "is no value");
    }

    std::string problem;

private:
    static const char* textOf(const XMLElement& element) {
        // GetText gives null for an element without text, so an empty string element reads as an
        // empty text.
        return element.GetText() ? element.GetText() : "";
    }

    Value readArray(const XMLElement& array) {
        ValueVector values;
        for (auto* item = array.FirstChildElement(); item; item = item->NextSiblingElement()) {
            values.push_back(read(*item));
        }
        return values;
    }

    Value readDictionary(const XMLElement& dictionary) {
        ValueMap values;
        // Keys and values are siblings, so each round takes two elements: of key, integer, key,
        // string, the second round starts at the third. A repeated key keeps its last value.
        for (auto* key = dictionary.FirstChildElement(); key;) {
            const XMLElement* value = key->NextSiblingElement();
            if (std::string_view(key->Name()) != "key") return fail(*key, "is no key");
            if (!value) return fail(*key, "has no value");
            values[textOf(*key)] = read(*value);
            key = value->NextSiblingElement();
        }
        return values;
    }

    Value fail(const XMLElement& element, const char* what) {
        if (problem.empty()) {
            problem = format("<%s> in line %d %s", element.Name(), element.GetLineNum(), what);
        }
        return {};
    }
};

/// Null, and the problem, when it is malformed.
Value parse(const std::string& bytes, std::string& problem) {
    tinyxml2::XMLDocument document;
    document.Parse(bytes.data(), bytes.size());
    const XMLElement* list = document.FirstChildElement("plist");
    const XMLElement* root = list ? list->FirstChildElement() : nullptr;

    Reader reader;
    Value value;
    if (document.Error()) reader.problem = document.ErrorStr();
    else if (!root) reader.problem = "it is no property list";
    else value = reader.read(*root);
    problem = reader.problem;
    return problem.empty() ? value : Value();
}

/// Particles' lists are read each time an effect starts. About as many as a scene and its popups
/// use are kept.
KeptValues& kept() {
    static KeptValues lists(32);
    return lists;
}

}  // namespace

Value readPropertyList(const std::string& path) {
    std::string problem;
    const auto bytes = Files::read(path, &problem);
    // A list that is still kept skips parse and leaves the problem empty, as a parse that succeeds
    // does.
    Value value = bytes ? kept().parsed(path, *bytes, problem, parse) : Value();
    if (problem.empty()) return value;
    logError("%s: %s", path.c_str(), problem.c_str());
    return {};
}

Value readPropertyListOnce(const std::string& path, std::string& problem) {
    const auto bytes = Files::read(path, &problem);
    return bytes ? parse(*bytes, problem) : Value();
}

}  // namespace engine
