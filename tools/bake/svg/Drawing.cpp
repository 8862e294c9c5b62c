/*
 * Reads SVG text into a tree of elements with an index of their ids. adopt() walks the XML
 * recursively, leaves out foreign data and collects the text of the style elements; the
 * constructor applies those styles once the tree is complete. Parents, children and the index are
 * plain pointers into _elements, so an element must not move once it is added.
 */
#include "tools/bake/svg/Drawing.h"

#include <tinyxml2.h>

#include <charconv>
#include <memory>

#include "tools/bake/core/Job.h"
#include "tools/bake/core/Text.h"
#include "tools/bake/svg/StyleSheet.h"

namespace bake {
namespace {

/// Editors keep their own data in other namespaces.
bool isForeign(std::string_view name) {
    // Any prefixed name counts as foreign, so adopt() must make its exceptions itself.
    return name.find(':') != name.npos || name == "xmlns" || name == "metadata";
}

}  // namespace

const Drawing& Drawing::load(Job& job, const std::string& path) {
    // The shared pointer keeps the drawing in one place, which the pointers between its elements
    // rely on.
    return *job.parsed<std::shared_ptr<const Drawing>>(
        path, [&](const std::string& text) { return std::make_shared<Drawing>(path, text); });
}

Drawing::Drawing(std::string path, const std::string& text) : _path(std::move(path)) {
    tinyxml2::XMLDocument document;
    if (document.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS)
        throw BakeError("broken XML at line " + std::to_string(document.ErrorLineNum()) + " (" +
                        document.ErrorName() + ')');
    const auto* svg = document.FirstChildElement("svg");
    if (!svg) throw BakeError("has no <svg> element");

    std::string css;
    adopt(*svg, nullptr, css);
    StyleSheet styles;
    styles.add(css);
    // Styles wait until here because a <style> may stand after the elements it applies to. Pieces
    // of text have no name and take no style.
    for (Element& element : _elements)
        if (!element.name.empty()) styles.applyTo(element);
}

const Element& Drawing::adopt(const tinyxml2::XMLElement& xml, const Element* parent,
                              std::string& css) {
    Element& element = _elements.emplace_back(
        Element{.name = xml.Name(), .line = xml.GetLineNum(), .parent = parent});
    for (const auto* attribute = xml.FirstAttribute(); attribute; attribute = attribute->Next()) {
        // Without its prefix the older xlink:href becomes href, and is not dropped as foreign.
        const std::string name = replaced(attribute->Name(), "xlink:", "");
        if (!isForeign(name) || name == "xml:space") element.attributes[name] = attribute->Value();
    }
    // Ids may repeat, so each has a list, in document order with outer elements before inner ones.
    if (!element["id"].empty()) _byId[element["id"]].push_back(&element);

    for (const auto* node = xml.FirstChild(); node; node = node->NextSibling()) {
        // Style text goes to the sheet instead of becoming a child; comments match no branch and
        // are dropped.
        if (node->ToText() && element.name == "style") css += node->Value();
        else if (node->ToText())
            element.children.push_back(&_elements.emplace_back(Element{.text = node->Value()}));
        else if (node->ToElement() && !isForeign(node->Value()))
            element.children.push_back(&adopt(*node->ToElement(), &element, css));
    }
    return element;
}

// The list is never empty, as an unknown id throws.
const std::vector<const Element*>& Drawing::withId(const std::string& id) const {
    const auto found = _byId.find(id);
    if (found == _byId.end()) throw BakeError(_path + " has no id " + inQuotes(id));
    return found->second;
}

double Drawing::side(const std::string& attribute, size_t placeInViewBox) const {
    std::string text = root()[attribute];
    const auto viewBox = split(root()["viewBox"], " ,");
    // With the viewBox "0 0 64 32", place 2 gives 64 and place 3 gives 32.
    if (text.empty() && viewBox.size() == 4) text = viewBox[placeInViewBox];
    double length = 0;
    // The unit is what follows the number: "120px" gives 120 and "px", while "50%" is refused for
    // its unit. Text without a number leaves the length at 0, which is refused too.
    const std::string_view unit =
        std::from_chars(text.data(), text.data() + text.size(), length).ptr;
    if (length <= 0 || !(unit.empty() || unit == "px"))
        throw BakeError(_path + " needs a " + attribute + " in plain points");
    return length;
}

}  // namespace bake
