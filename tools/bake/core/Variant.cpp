/*
 * Brings colours to one spelling, so that they can be compared as text, and prints a variant for
 * people to read.
 */
#include "tools/bake/core/Variant.h"

#include "tools/bake/core/BakeError.h"
#include "tools/bake/core/Text.h"

namespace bake {

std::string normalColor(const std::string& color) {
    std::string text = lowerCase(color);
    if (text.starts_with('#') && text.find_first_not_of("0123456789abcdef", 1) == text.npos) {
        if (text.size() == 7) return text;
        // "#1aF" is "#1af" by now and becomes "#11aaff".
        if (text.size() == 4) return {'#', text[1], text[1], text[2], text[2], text[3], text[3]};
    }
    throw BakeError(inQuotes(color) + " is not a colour like #RRGGBB");
}

std::string describe(const Variant& variant) {
    std::string text;
    for (const auto& [set, member] : variant) text += set + '=' + member.name + ' ';
    return trimmed(text);
}

}  // namespace bake
