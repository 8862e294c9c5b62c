#pragma once

#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tools/bake/core/VariantSets.h"
#include "tools/bake/svg/Drawing.h"

namespace bake {

/// Makes SVG markup that stands by itself from a drawing in one variant: colours are swapped, other
/// variants' elements dropped, and whatever it refers to, in any file, is copied in under a new id.
/// A composer is used once. Its functions throw BakeError.
class Composer {
public:
    Composer(Job& job, const Drawing& drawing, const Variant& variant);

    /// The whole drawing, as an <svg> element that fills its viewport.
    std::string whole();

    /// The element `id` where it stands in the drawing's own coordinates, even if it is hidden,
    /// and without those inside it whose ids are in `without`.
    std::string part(const std::string& id, const std::set<std::string>& without);

private:
    using Attributes = std::map<std::string, std::string>;

    /// A drawing as one <use> sees it.
    struct Scope {
        const Drawing& drawing;
        VariantSets sets;
        Variant variant;
        std::vector<ColorSwaps> swaps;  ///< from data-colors, the innermost first
        std::string key;                ///< equal for scopes that draw alike
    };

    const Scope& addScope(const Drawing& drawing, VariantSets sets, Variant variant,
                          std::vector<ColorSwaps> swaps);
    const Scope& scopeOfTarget(const Scope& scope, const Element& user, const std::string& file);

    static bool isKept(const Scope& scope, const Element& element);
    static const Element* find(const Scope& scope, const std::string& id);
    static std::string recolored(const Scope& scope, const std::string& value);

    std::string compose(const Scope& scope, const Element& element, const Attributes& attributes,
                        const std::set<std::string>& without = {});
    Attributes attributesOf(const Scope& scope, const Element& element);
    std::string rewritten(const Scope& scope, const std::string& name, std::string value);
    void link(const Scope& scope, const Element& user, Attributes& attributes);
    std::string define(const Scope& scope, const Element* element);
    std::string withLook(const std::string& look, std::string markup);
    std::string withDefinitions(const std::string& markup) const;

    Job& _job;
    std::deque<Scope> _scopes;
    std::map<std::pair<std::string, const Element*>, std::string> _ids;
    std::set<const Element*> _beingDefined;
    std::string _definitions;
};

}  // namespace bake
