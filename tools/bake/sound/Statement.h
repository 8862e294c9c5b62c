#pragma once

#include <map>
#include <string>
#include <vector>

#include "tools/bake/core/BakeError.h"
#include "tools/bake/sound/Clip.h"

namespace bake::sound {

struct Range {
    double least;
    double most;
};

/// One line of a recipe or a speech table: `word "several words" key=value  # comment`.
///
/// Its parts are taken one by one, so that finish() can refuse whatever nobody asked for. Every
/// refusal is a BakeError.
class Statement {
public:
    /// The lines of `text` that say something.
    static std::vector<Statement> parse(const std::string& text);

    /// "line 3", to put before an error.
    std::string place() const;
    bool beginsWith(const std::string& word) const;

    /// The next word or quotation; `meaning` says in the error what was missing.
    std::string word(const std::string& meaning);
    double numberWord(Range range);

    double number(const std::string& key, Range range);
    double number(const std::string& key, Range range, double otherwise);
    /// Numbers with `>` between them.
    Glide glide(const std::string& key, Range range);
    Glide glide(const std::string& key, Range range, double otherwise);
    std::string text(const std::string& key, const std::string& otherwise);

    void finish() const;

private:
    explicit Statement(int lineNumber) : _lineNumber(lineNumber) {}

    void read(const std::string& line);
    std::string require(const std::string& key);

    int _lineNumber;
    std::vector<std::string> _words;
    std::map<std::string, std::string> _settings;
};

/// What `name` stands for among the choices.
template <typename Value>
Value choose(const std::string& name, const std::map<std::string, Value>& choices) {
    if (const auto found = choices.find(name); found != choices.end()) return found->second;
    std::string known;
    for (const auto& choice : choices) known += " " + choice.first;
    throw BakeError(inQuotes(name) + " is not one of:" + known);
}

}  // namespace bake::sound
