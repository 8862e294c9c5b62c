/*
 * Gathers the variant sets for a source from the _variants.json files along its path, then uses
 * them to pick, test and fill in members. The first member of a set is its default: it stands in
 * where a variant names none, and the other members' colours are kept as swaps from its own.
 * fillIn() puts one member for each known mark, while expand() yields a path for each combination.
 */
#include "tools/bake/core/VariantSets.h"

#include <algorithm>

#include "tools/bake/core/BakeError.h"
#include "tools/bake/core/Job.h"
#include "tools/bake/core/Json.h"
#include "tools/bake/core/Text.h"

namespace bake {
namespace {

ColorSwaps swapsBetween(const Json& first, const Json& other) {
    if (!other.is_object()) throw BakeError("must be an object of named colours");
    ColorSwaps swaps;
    for (const auto& [name, color] : other.items()) {
        if (!first.contains(name))
            throw BakeError("the first member has no colour " + inQuotes(name));
        const std::string to = normalColor(color);
        // A swap knows colours, not names. If two names are both "#ffffff" in the first member,
        // they cannot become "#ff0000" and "#000000" here, but they may change to the same colour.
        const auto [swap, isNew] = swaps.emplace(normalColor(first[name]), to);
        if (!isNew && swap->second != to)
            throw BakeError(inQuotes(name) + " needs a colour of its own in the first member");
    }
    // Unchanged colours are dropped only after the loop, because until then they must still clash
    // with another name that changes the same colour.
    std::erase_if(swaps, [](const auto& swap) { return swap.first == swap.second; });
    return swaps;
}

std::pair<std::string, std::string> splitChoice(const std::string& choice) {
    const auto sides = split(choice, "=");
    if (sides.size() != 2) throw BakeError(inQuotes(choice) + " is not like set=member");
    return {sides[0], sides[1]};
}

}  // namespace

// Goes from the root downwards, so a set in a deeper folder replaces the whole set of that name
// from above. For "Levels/a/b.svg" `folderEnd` is 0, 7 and 9; then npos + 1 gives 0 and ends the
// loop.
VariantSets::VariantSets(Job& job, const std::string& sourcePath) {
    size_t folderEnd = 0;
    do {
        const std::string path = sourcePath.substr(0, folderEnd) + "_variants.json";
        if (job.exists(path))
            for (const auto& [name, set] : job.parsed<Sets>(path, parse)) _sets[name] = &set;
        folderEnd = sourcePath.find('/', folderEnd) + 1;
    } while (folderEnd != 0);
}

VariantSets::Sets VariantSets::parse(const std::string& text) {
    const Json json = parseJsonObject(text);
    Sets sets;
    for (const auto& [set, members] : json.items()) {
        if (!members.is_object() || members.empty())
            throw BakeError("the set " + inQuotes(set) + " must be an object of members");
        for (const auto& [name, colors] : members.items()) {
            within(set + '=' + name,
                   [&, &set = set, &name = name, &members = members, &colors = colors] {
                       sets[set].push_back({name, swapsBetween(members.front(), colors)});
                   });
        }
    }
    return sets;
}

void VariantSets::add(const VariantSets& other) {
    // insert() keeps what is there, so this object's own sets win over those of `other`.
    _sets.insert(other._sets.begin(), other._sets.end());
}

Variant VariantSets::choose(Variant variant, const std::string& choices) const {
    // The text is filled in once with the incoming variant, so its marks do not see choices made
    // earlier in the same text.
    for (const auto& choice : split(fillIn(choices, variant))) {
        const auto [set, name] = splitChoice(choice);
        variant[set] = member(set, name);
    }
    return variant;
}

bool VariantSets::allows(const Variant& variant, const std::string& conditions) const {
    bool allowed = true;
    for (const auto& condition : split(conditions)) {
        const auto [set, list] = splitChoice(condition);
        const auto names = split(list, ",");
        const bool isChosen = variant.contains(set);
        if (!isChosen || _sets.contains(set))
            for (const auto& name : names) member(set, name);  // A typo must not just hide it.
        const Member& holding = isChosen ? variant.at(set) : members(set).front();
        // There is no early return, so that mistakes in later conditions are still reported.
        if (std::ranges::count(names, holding.name) == 0) allowed = false;
    }
    return allowed;
}

std::string VariantSets::fillIn(std::string text, const Variant& variant) const {
    for (const auto& [set, chosen] : variant)
        text = replaced(std::move(text), '{' + set + '}', chosen.name);
    // Marks that the variant left over get their set's first member; unknown ones stay as they
    // are.
    for (const auto& [set, all] : _sets)
        text = replaced(std::move(text), '{' + set + '}', all->front().name);
    return text;
}

// Replaces the first mark and calls itself for the rest, so two marks whose sets have 2 and 3
// members give 6 results. A set that `variant` already holds keeps its member, and a repeated mark
// gets the same member throughout.
std::vector<VariantSets::Expansion> VariantSets::expand(const std::string& path,
                                                        const Variant& variant) const {
    const size_t open = path.find('{');
    const size_t close = path.find('}', open);
    if (close == std::string::npos) return {{path, variant}};

    const std::string set = path.substr(open + 1, close - open - 1);
    std::vector<Expansion> expansions;
    for (const auto& each : variant.contains(set) ? std::vector{variant.at(set)} : members(set)) {
        Variant chosen = variant;
        chosen[set] = each;
        std::ranges::move(expand(replaced(path, '{' + set + '}', each.name), chosen),
                          std::back_inserter(expansions));
    }
    return expansions;
}

const std::vector<Member>& VariantSets::members(const std::string& set) const {
    const auto found = _sets.find(set);
    if (found == _sets.end()) throw BakeError("no _variants.json has the set " + inQuotes(set));
    return *found->second;
}

const Member& VariantSets::member(const std::string& set, const std::string& name) const {
    const auto& all = members(set);
    const auto found = std::ranges::find(all, name, &Member::name);
    if (found == all.end())
        throw BakeError("the set " + inQuotes(set) + " has no member " + inQuotes(name));
    return *found;
}

}  // namespace bake
