#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "tools/bake/svg/Element.h"

namespace tinyxml2 {
class XMLElement;
}

namespace bake {

class Job;

/// A parsed SVG file. It never changes, so all jobs share it.
class Drawing {
public:
    /// Throws BakeError.
    static const Drawing& load(Job& job, const std::string& path);

    Drawing(std::string path, const std::string& text);
    Drawing(const Drawing&) = delete;
    Drawing& operator=(const Drawing&) = delete;

    const std::string& path() const { return _path; }
    const Element& root() const { return _elements.front(); }

    /// Several elements may have one id if they are for different variants. Throws if none has it.
    const std::vector<const Element*>& withId(const std::string& id) const;

    /// In points.
    double width() const { return side("width", 2); }
    double height() const { return side("height", 3); }

private:
    const Element& adopt(const tinyxml2::XMLElement& xml, const Element* parent, std::string& css);
    double side(const std::string& attribute, size_t placeInViewBox) const;

    std::string _path;
    std::deque<Element> _elements;
    std::map<std::string, std::vector<const Element*>> _byId;
};

}  // namespace bake
