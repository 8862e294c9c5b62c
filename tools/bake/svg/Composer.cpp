/*
 * Writes a drawing out again as markup, walking its elements from the root or from one id. A Scope
 * says which drawing, variant and colour swaps apply; a reference that changes any of these gets a
 * scope of its own. compose() writes an element and its children, and attributesOf() rewrites
 * their attributes, which leads through define() to compose() again for whatever they refer to.
 * Those copies gather in _definitions, which is put in front of the result at the end.
 */
#include "tools/bake/svg/Composer.h"

#include <algorithm>

#include "tools/bake/core/Files.h"
#include "tools/bake/core/Job.h"
#include "tools/bake/core/Text.h"

namespace bake {
namespace {

using Names = std::set<std::string_view>;

/// Elements that show nothing where they stand; they are copied only if something refers to them.
const Names RESOURCES = {"defs",    "symbol", "linearGradient", "radialGradient",
                         "pattern", "filter", "mask",           "clipPath",
                         "marker",  "style",  "title",          "desc"};
// In these a leading # means a colour; elsewhere, as in href, it may start an id.
const Names COLOR_ATTRIBUTES = {"fill",       "stroke",      "color",
                                "stop-color", "flood-color", "lighting-color"};
// The inherited attributes that the prefixes in isInherited() do not cover.
const Names INHERITED = {"color",       "letter-spacing",  "paint-order",
                         "text-anchor", "shape-rendering", "clip-rule"};
// These mean something on an <svg>, but part() turns the root into a <g>.
const Names VIEWPORT_ATTRIBUTES = {"x", "y", "width", "height", "viewBox"};

/// As if behind frosted blue glass: a third of the colour stays, to tell the tools apart.
constexpr std::string_view DARK_LOOK =
    R"(<filter id="dark" filterUnits="userSpaceOnUse" x="-9999" y="-9999" width="19998" )"
    R"(height="19998" color-interpolation-filters="sRGB"><feColorMatrix values=")"
    R"(.40 .13 .03 0 .27  .07 .45 .03 0 .32  .06 .12 .34 0 .42  0 0 0 1 0"/></filter>)";

// The prefixes take in names such as fill-opacity, stroke-width and font-size. Transform and
// opacity are not inherited in SVG and give false here.
bool isInherited(const std::string& name) {
    return name.starts_with("fill") || name.starts_with("stroke") || name.starts_with("font-") ||
           INHERITED.contains(name);
}

std::string escaped(const std::string& text) {
    if (text.find_first_of("&<\"") == text.npos) return text;
    // The ampersand goes first; otherwise the one in a fresh "&lt;" would become "&amp;lt;".
    return replaced(replaced(replaced(text, "&", "&amp;"), "<", "&lt;"), "\"", "&quot;");
}

// Values are escaped here, but `content` goes in as it is and must already be markup.
std::string tag(const std::string& name, const std::map<std::string, std::string>& attributes,
                const std::string& content) {
    std::string markup = '<' + name;
    for (const auto& [key, value] : attributes) markup += ' ' + key + "=\"" + escaped(value) + '"';
    return markup + '>' + content + "</" + name + '>';
}

ColorSwaps parseSwaps(const std::string& text) {
    ColorSwaps swaps;
    for (const auto& pair : split(text)) {
        const auto colors = split(pair, ":");
        if (colors.size() != 2) throw BakeError(inQuotes(pair) + " is not like #RRGGBB:#RRGGBB");
        // Both sides are normalised, because recolored() looks colours up in their normal form.
        swaps[normalColor(colors[0])] = normalColor(colors[1]);
    }
    return swaps;
}

std::string placeOf(const Drawing& drawing, const Element& element) {
    return drawing.path() + ':' + std::to_string(element.line);
}

}  // namespace

// The first scope is the drawing itself, without swaps; whole() and part() start from it.
Composer::Composer(Job& job, const Drawing& drawing, const Variant& variant) : _job(job) {
    addScope(drawing, VariantSets(job, drawing.path()), variant, {});
}

std::string Composer::whole() {
    const Scope& scope = _scopes.front();
    const Drawing& drawing = scope.drawing;
    Attributes attributes = attributesOf(scope, drawing.root());
    // A drawing without a viewBox gets one from its size before width and height are replaced, so
    // that it still scales to the viewport.
    attributes.try_emplace(
        "viewBox", "0 0 " + numberText(drawing.width()) + ' ' + numberText(drawing.height()));
    attributes["width"] = attributes["height"] = "100%";
    return withDefinitions(compose(scope, drawing.root(), attributes));
}

// Composes the element, then wraps it in its ancestors from the inside out, so that their
// transforms and styles still apply. The result is empty if the element or an ancestor does not
// belong to the variant.
std::string Composer::part(const std::string& id, const std::set<std::string>& without) {
    const Scope& scope = _scopes.front();
    const Element* element = find(scope, id);
    if (!element) return {};

    Attributes own = attributesOf(scope, *element);
    own.erase("display");
    std::string markup = compose(scope, *element, own, without);
    for (const Element* above = element->parent; above; above = above->parent) {
        // find() may have looked at the element's own condition alone, so the ancestors are
        // checked here.
        if (!isKept(scope, *above)) return {};
        Attributes attributes = attributesOf(scope, *above);
        attributes.erase("display");
        if (!above->parent)
            std::erase_if(attributes,
                          [](auto& a) { return VIEWPORT_ATTRIBUTES.contains(a.first); });
        // A nested <svg> sets up coordinates of its own and has to stay one; the other ancestors
        // need only be groups.
        const bool isViewport = above->parent && above->name == "svg";
        markup = withLook((*above)["data-look"], tag(isViewport ? "svg" : "g", attributes, markup));
    }
    return withDefinitions(markup);
}

const Composer::Scope& Composer::addScope(const Drawing& drawing, VariantSets sets, Variant variant,
                                          std::vector<ColorSwaps> swaps) {
    // The key joins the variant with each layer of swaps, as in "|#ff0000#00ff00". The drawing is
    // left out, since define() pairs the key with an element, which belongs to one drawing.
    std::string key = describe(variant);
    for (const auto& layer : swaps) {
        key += '|';
        for (const auto& [from, to] : layer) key += from + to;
    }
    // References to scopes are held while more are added; a deque does not move its elements when
    // it grows at the end.
    return _scopes.emplace_back(
        Scope{drawing, std::move(sets), std::move(variant), std::move(swaps), std::move(key)});
}

const Composer::Scope& Composer::scopeOfTarget(const Scope& scope, const Element& user,
                                               const std::string& file) {
    const std::string& choices = user["data-variant"];
    const std::string& colors = user["data-colors"];
    // Keeping the same scope where nothing changes lets define() find its earlier copies.
    if (file.empty() && choices.empty() && colors.empty()) return scope;

    const Drawing& drawing =
        file.empty() ? scope.drawing : Drawing::load(_job, resolvePath(scope.drawing.path(), file));
    VariantSets sets(_job, drawing.path());
    sets.add(scope.sets);
    Variant variant = sets.choose(scope.variant, choices);
    auto swaps = scope.swaps;
    // The newest layer goes to the front, as it is the innermost and recolored() applies it first.
    if (!colors.empty()) swaps.insert(swaps.begin(), parseSwaps(colors));
    return addScope(drawing, std::move(sets), std::move(variant), std::move(swaps));
}

// Looks at the element's own data-only, not at those of its ancestors. An element without one is
// in every variant.
bool Composer::isKept(const Scope& scope, const Element& element) {
    const std::string& conditions = element["data-only"];
    return conditions.empty() || within(placeOf(scope.drawing, element), [&] {
               return scope.sets.allows(scope.variant, conditions);
           });
}

// Gives the one element with the id that the variant keeps, or null if it keeps none. Two that are
// kept are an error, and an id the drawing lacks makes withId() throw.
const Element* Composer::find(const Scope& scope, const std::string& id) {
    const auto& candidates = scope.drawing.withId(id);
    const Element* found = nullptr;
    for (const Element* candidate : candidates) {
        // Namesakes may also be told apart by the groups that hold them.
        const Element* kept = candidate;
        while (kept && isKept(scope, *kept)) kept = candidates.size() > 1 ? kept->parent : nullptr;
        if (kept) continue;
        if (found) throw BakeError(scope.drawing.path() + " has the id " + inQuotes(id) + " twice");
        found = candidate;
    }
    return found;
}

std::string Composer::recolored(const Scope& scope, const std::string& value) {
    constexpr size_t WITH_ALPHA = 9, WITHOUT_ALPHA = 7;
    // The alpha digits are set aside and put back: #11223380 is looked up as #112233 and ends in
    // 80 again.
    if (value.size() == WITH_ALPHA)
        return recolored(scope, value.substr(0, WITHOUT_ALPHA)) + value.substr(WITHOUT_ALPHA);
    if (value.size() == std::size("#rgba") - 1) return value;

    std::string color = normalColor(value);
    // Each layer works on the result of the one before: with #111111 to #222222 inside and #222222
    // to #333333 outside, #111111 comes out as #333333.
    for (const auto& layer : scope.swaps)
        if (layer.contains(color)) color = layer.at(color);
    // Unlike the layers, the variant's sets do not chain: the first that knows the colour decides.
    for (const auto& [set, member] : scope.variant)
        if (member.swaps.contains(color)) return member.swaps.at(color);
    return color;
}

// The caller hands over the element's own attributes, so that it can drop `display` or add an id
// first. Those of the children are worked out here.
std::string Composer::compose(const Scope& scope, const Element& element,
                              const Attributes& attributes, const std::set<std::string>& without) {
    std::string content;
    for (const Element* child : element.children) {
        if (child->name.empty()) {
            content += escaped(child->text);
        } else if (!RESOURCES.contains(child->name) && !without.contains((*child)["id"]) &&
                   isKept(scope, *child)) {
            const Attributes own = attributesOf(scope, *child);
            content += compose(scope, *child, own, without);
        }
    }
    return withLook(element["data-look"], tag(element.name, attributes, content));
}

Composer::Attributes Composer::attributesOf(const Scope& scope, const Element& element) {
    return within(placeOf(scope.drawing, element), [&] {
        Attributes attributes;
        for (const auto& [name, value] : element.attributes)
            if (name != "id" && name != "class" && !name.starts_with("data-"))
                attributes[name] = rewritten(scope, name, value);
        // For an element with data-only the variant decides whether it shows, so `display` must
        // not hide it.
        if (!element["data-only"].empty()) attributes.erase("display");
        // An image embedded as data refers to nothing that could be copied.
        if (attributes.contains("href") && !element["href"].starts_with("data:"))
            link(scope, element, attributes);
        return attributes;
    });
}

std::string Composer::rewritten(const Scope& scope, const std::string& name, std::string value) {
    if (value.starts_with('#') && COLOR_ATTRIBUTES.contains(name))
        return recolored(scope, trimmed(value));
    if (!value.starts_with("url(")) return value;

    // For url(sky.svg#sun) the pieces are "url" and "sky.svg#sun"; the # at 7 parts the file from
    // the id.
    const auto pieces = split(value.substr(0, value.find(')')), "(\"' ");
    const size_t hash = pieces.size() == 2 ? pieces[1].find('#') : value.npos;
    if (hash == value.npos) throw BakeError(inQuotes(value) + " names no id");
    const Scope& target = scopeOfTarget(scope, Element(), pieces[1].substr(0, hash));
    return "url(#" + define(target, find(target, pieces[1].substr(hash + 1))) + ')';
}

void Composer::link(const Scope& scope, const Element& user, Attributes& attributes) {
    const std::string href = replaced(scope.sets.fillIn(user["href"], scope.variant), "%20", " ");
    const size_t hash = href.find('#');
    const std::string file = href.substr(0, hash);
    const Scope& target = scopeOfTarget(scope, user, file);
    // An href without a # means the whole drawing, so its root is copied.
    const Element* element =
        hash == href.npos ? &target.drawing.root() : find(target, href.substr(hash + 1));
    // This may point to "absent", an id that define() gives when the variant drops the target.
    attributes["href"] = '#' + define(target, element);
    if (!element || file.empty() || user.name != "use") return;

    // The element looks as it does at home, unless the <use> says otherwise.
    for (const Element* above = element->parent; above; above = above->parent)
        for (const auto& [name, value] : above->attributes)
            if (isInherited(name) && !attributes.contains(name))
                attributes[name] = rewritten(target, name, value);
}

// Copies the element into _definitions once for each scope key and returns its new id.
std::string Composer::define(const Scope& scope, const Element* element) {
    if (!element) return "absent";
    // This must come before the lookup: the id is entered before the element is composed, so a
    // loop would find it there and pass unnoticed.
    if (_beingDefined.contains(element)) throw BakeError("the drawing uses itself");
    const auto [known, isNew] =
        _ids.try_emplace({scope.key, element}, 'd' + std::to_string(_ids.size()));
    if (!isNew) return known->second;

    _beingDefined.insert(element);
    Attributes attributes = attributesOf(scope, *element);
    // Elements kept for reuse are often hidden where they stand, but the copy has to show.
    attributes.erase("display");
    const bool hasLook = !(*element)["data-look"].empty();
    // A look wraps the element in a filtered group. The id then goes on a group around that, or a
    // reference would reach past the filter.
    if (!hasLook) attributes["id"] = known->second;
    const std::string markup = compose(scope, *element, attributes);
    _definitions += hasLook ? tag("g", {{"id", known->second}}, markup) : markup;
    _beingDefined.erase(element);
    return known->second;
}

std::string Composer::withLook(const std::string& look, std::string markup) {
    if (look.empty()) return markup;
    if (look != "dark") throw BakeError("there is no data-look " + inQuotes(look));
    // All dark elements share one filter, which is inserted once, at the very front.
    if (!_definitions.starts_with(DARK_LOOK)) _definitions.insert(0, DARK_LOOK);
    return tag("g", {{"filter", "url(#dark)"}}, markup);
}

// Call this after composing, since composing is what fills _definitions.
std::string Composer::withDefinitions(const std::string& markup) const {
    return tag("defs", {}, _definitions) + markup;
}

}  // namespace bake
