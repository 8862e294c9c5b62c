/*
 * Reads CSS rules and writes them into elements as attributes. add() makes one Rule for each
 * selector and keeps them all sorted from weak to strong. applyTo() joins the declarations of the
 * rules that match, puts the element's own style last and assigns them in that order, so that the
 * strongest is the one that stays.
 */
#include "tools/bake/svg/StyleSheet.h"

#include <algorithm>
#include <span>

#include "tools/bake/core/BakeError.h"
#include "tools/bake/core/Text.h"

namespace bake {
namespace {

// A comment that is never closed takes the rest of the text with it.
std::string withoutComments(std::string css) {
    for (size_t start = css.find("/*"); start != css.npos; start = css.find("/*", start)) {
        const size_t end = css.find("*/", start + 2);
        css.erase(start, end == css.npos ? end : end + 2 - start);
    }
    return css;
}

/// The simple selectors of a step such as "path.line#a".
std::vector<std::string> testsOf(const std::string& step) {
    // The added blanks are where split() cuts: "path.line#a" gives "path", ".line" and "#a".
    return split(replaced(replaced(step, ".", " ."), "#", " #"));
}

bool passes(const Element& element, const std::string& test) {
    if (test.starts_with('#')) return element["id"] == test.substr(1);
    if (test.starts_with('.')) return std::ranges::count(split(element["class"]), test.substr(1));
    return test == "*" || test == element.name;
}

// Matches from the last step, which must fit the element itself, back to the first. After '>' only
// the parent will do; otherwise each ancestor is tried, so a near one that fails does not hide a
// farther one that fits. `steps` must not be empty, which add() ensures.
bool selects(std::span<const std::string> steps, const Element& element) {
    if (!std::ranges::all_of(testsOf(steps.back()), [&](auto& t) { return passes(element, t); }))
        return false;
    steps = steps.first(steps.size() - 1);
    if (steps.empty()) return true;
    if (steps.back() == ">")
        return element.parent && selects(steps.first(steps.size() - 1), *element.parent);
    for (const Element* above = element.parent; above; above = above->parent)
        if (selects(steps, *above)) return true;
    return false;
}

// Ids outweigh classes, and classes outweigh names: "g.on > path#a" has 1 + 100 + 1 + 10000 =
// 10102.
int specificityOf(const std::vector<std::string>& steps) {
    int specificity = 0;
    for (const auto& step : steps) {
        for (const auto& test : testsOf(step)) {
            if (test.starts_with('#')) specificity += 10000;
            else if (test.starts_with('.')) specificity += 100;
            else if (test != "*" && test != ">") specificity += 1;
        }
    }
    return specificity;
}

/// These mean nothing, or something else, as attributes.
bool isOnlyForStyle(const std::string& property) {
    return property == "font" || property == "marker" || property == "mix-blend-mode" ||
           property == "isolation" || property == "line-height" || property == "transform" ||
           property.starts_with('-');
}

}  // namespace

void StyleSheet::add(std::string css) {
    for (const auto& block : split(trimmed(withoutComments(std::move(css))), "}")) {
        const size_t open = block.find('{');
        for (const auto& selector : split(block.substr(0, open), ",")) {
            auto steps = split(replaced(selector, ">", " > "));
            // What cannot be matched is refused, not skipped: at-rules, pseudo-classes, attribute
            // tests and sibling steps.
            if (open == block.npos || steps.empty() || steps.front() == ">" ||
                selector.find_first_of("@:[+~") != selector.npos)
                throw BakeError("cannot use the style rule " + inQuotes(trimmed(selector)));
            // Must come before the next line, which moves `steps` away.
            const int specificity = specificityOf(steps);
            _rules.push_back({std::move(steps), block.substr(open + 1), specificity});
        }
    }
    // Stable, so among equals the later rule still comes later and wins, also across several
    // calls.
    std::ranges::stable_sort(_rules, {}, &Rule::specificity);
}

void StyleSheet::applyTo(Element& element) const {
    std::string declarations;
    for (const Rule& rule : _rules)
        if (selects(rule.selector, element)) declarations += rule.declarations + ';';
    // The old style is copied before it is erased; the loop below fills the attribute anew with
    // just the properties that have to stay there.
    declarations += element["style"];
    element.attributes.erase("style");

    for (const auto& declaration : split(replaced(declarations, "!important", ""), ";")) {
        const size_t colon = declaration.find(':');
        if (colon == declaration.npos) continue;
        const std::string property = trimmed(declaration.substr(0, colon));
        if (isOnlyForStyle(property)) element.attributes["style"] += declaration + ';';
        else element.attributes[property] = trimmed(declaration.substr(colon + 1));
    }
}

}  // namespace bake
