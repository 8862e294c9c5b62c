#pragma once

#include <string>
#include <vector>

#include "tools/bake/svg/Element.h"

namespace bake {

/// The <style> rules of one drawing. They are written into the elements that they select, so that
/// an element keeps its looks in another drawing and changes nothing else there.
class StyleSheet {
public:
    /// Selectors are made of names, classes and ids, joined by blanks or '>'. Throws BakeError.
    void add(std::string css);

    /// Turns the rules that select `element`, and its own `style`, into attributes.
    void applyTo(Element& element) const;

private:
    struct Rule {
        std::vector<std::string> selector;
        std::string declarations;
        int specificity;
    };

    std::vector<Rule> _rules;
};

}  // namespace bake
