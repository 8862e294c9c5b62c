#pragma once

#include <map>
#include <string>
#include <vector>

#include "tools/bake/core/Variant.h"

namespace bake {

class Job;

/// The sets of variants that a source can name: those of every _variants.json above it.
class VariantSets {
public:
    /// A path with its {set} marks filled in, and the variant that this stands for.
    struct Expansion {
        std::string path;
        Variant variant;
    };

    VariantSets(Job& job, const std::string& sourcePath);

    /// Takes in the sets of `other` whose names are not taken.
    void add(const VariantSets& other);

    /// `variant` with `choices` such as "patient=2 mood=happy" made.
    Variant choose(Variant variant, const std::string& choices) const;

    /// Whether `variant` meets every one of `conditions` such as "patient=2 mood=calm,worried".
    bool allows(const Variant& variant, const std::string& conditions) const;

    /// `text` with each {set} replaced by the name of the member that holds.
    std::string fillIn(std::string text, const Variant& variant) const;

    /// One expansion for each combination of the sets that `path` names and `variant` leaves open.
    std::vector<Expansion> expand(const std::string& path, const Variant& variant) const;

private:
    using Sets = std::map<std::string, std::vector<Member>>;

    static Sets parse(const std::string& text);
    const std::vector<Member>& members(const std::string& set) const;
    const Member& member(const std::string& set, const std::string& name) const;

    std::map<std::string, const std::vector<Member>*> _sets;
};

}  // namespace bake
