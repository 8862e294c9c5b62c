/*
 * Cuts text into lines and characters for the labels.
 */
#include "engine/text/Lines.h"

#include <bit>

namespace engine {

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> parts(1);
    for (char character : text) {
        if (character == separator) parts.emplace_back();
        else parts.back() += character;
    }
    return parts;
}

std::vector<std::string> wrap(std::string_view text,
                              const std::function<bool(const std::string&)>& fits) {
    std::vector<std::string> lines;
    for (const std::string& paragraph : split(text, '\n')) {
        bool first = true;
        for (const std::string& word : split(paragraph, ' ')) {
            // Lines grow word by word. The first word of a paragraph starts a line even when
            // empty, so blank lines survive; later, an empty word from doubled blanks is dropped
            // where the line breaks.
            if (!first && fits(lines.back() + ' ' + word)) lines.back() += ' ' + word;
            else if (first || !word.empty()) lines.push_back(word);
            first = false;
        }
    }
    return lines;
}

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    for (unsigned char byte : text) {
        const int leadingOnes = std::countl_one(byte);
        const char32_t bits = byte & (0x7F >> leadingOnes);
        const bool continues = leadingOnes == 1 && !characters.empty();
        // Each continuation byte adds six bits: C3 A9 gives 3, then 3 * 64 + 41 = 233. One with
        // nothing before it becomes a character itself.
        if (continues) characters.back() = characters.back() << 6 | bits;
        else characters += bits;
    }
    return characters;
}

}  // namespace engine
