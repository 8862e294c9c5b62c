/*
 * Writes a Json value as an XML property list by walking it recursively, and reads key names back
 * out of such a list. A dictionary is flat there: a key element is followed by its value as the
 * next sibling, and both directions rely on this. A list without the expected elements yields no
 * keys instead of an error.
 */
#include "tools/bake/core/PropertyList.h"

#include <tinyxml2.h>

namespace bake {
namespace {

void printText(tinyxml2::XMLPrinter& xml, const char* element, const std::string& text) {
    xml.OpenElement(element);
    xml.PushText(text.c_str());
    xml.CloseElement();
}

void print(tinyxml2::XMLPrinter& xml, const Json& value) {
    if (value.is_string()) return printText(xml, "string", value);
    if (value.is_number())
        return printText(xml, value.is_number_float() ? "real" : "integer", value.dump());
    if (value.is_boolean()) {
        // A truth value has no content; the name of the element says it.
        xml.OpenElement(value.get<bool>() ? "true" : "false");
    } else {
        xml.OpenElement(value.is_object() ? "dict" : "array");
        // For a list, items() hands out the indices as keys, so key elements are written just for
        // objects.
        for (const auto& [key, item] : value.items()) {
            if (value.is_object()) printText(xml, "key", key);
            print(xml, item);
        }
    }
    xml.CloseElement();
}

template <typename Visit>
void forEachKey(const tinyxml2::XMLElement* dictionary, Visit&& visit) {
    if (!dictionary) return;
    for (auto key = dictionary->FirstChildElement("key"); key; key = key->NextSiblingElement("key"))
        if (key->GetText()) visit(key->GetText(), key->NextSiblingElement());
}

}  // namespace

std::string propertyList(const Json& value) {
    tinyxml2::XMLPrinter xml;
    xml.PushDeclaration(R"(xml version="1.0" encoding="UTF-8")");
    xml.OpenElement("plist");
    xml.PushAttribute("version", "1.0");
    print(xml, value);
    xml.CloseElement();
    return xml.CStr();
}

std::set<std::string> keysUnder(const std::string& propertyList, const std::string& name) {
    tinyxml2::XMLDocument document;
    document.Parse(propertyList.c_str());
    // XMLHandle passes null along, so a missing element ends up as a null dictionary, which
    // forEachKey() skips.
    const auto root = tinyxml2::XMLHandle(document).FirstChildElement().FirstChildElement();
    std::set<std::string> keys;
    forEachKey(tinyxml2::XMLHandle(root).ToElement(), [&](const char* key, auto* value) {
        if (key == name) forEachKey(value, [&](const char* inner, auto*) { keys.insert(inner); });
    });
    return keys;
}

}  // namespace bake
