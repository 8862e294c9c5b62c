#pragma once

#include <map>
#include <string>
#include <vector>

namespace bake {

/// An element of a drawing, or without a name a run of text.
struct Element {
    std::string name;
    std::map<std::string, std::string> attributes;
    std::string text;
    int line = 0;
    const Element* parent = nullptr;
    std::vector<const Element*> children;

    /// Empty if it has no such attribute.
    const std::string& operator[](const std::string& attribute) const {
        static const std::string none;
        const auto found = attributes.find(attribute);
        return found == attributes.end() ? none : found->second;
    }
};

}  // namespace bake
