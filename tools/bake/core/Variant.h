#pragma once

#include <map>
#include <string>
#include <vector>

namespace bake {

/// From one colour to another, both as lower-case "#rrggbb".
using ColorSwaps = std::map<std::string, std::string>;

/// "#rrggbb" for a colour of three or six digits in either case. Throws BakeError.
std::string normalColor(const std::string& color);

/// One member of a set of variants, and how its colours differ from the first member's.
struct Member {
    std::string name;
    ColorSwaps swaps;
};

/// The member that is chosen from each set, by the set's name.
using Variant = std::map<std::string, Member>;

/// The variant as an artist writes it: "mood=happy patient=2".
std::string describe(const Variant& variant);

}  // namespace bake
