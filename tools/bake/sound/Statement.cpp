/*
 * Splits recipe text into Statements and hands out their parts. Reading a line fills a queue of
 * words and a map of settings; the getters remove what they return, and finish() throws for
 * whatever is left. A caller must therefore ask for everything that a line may hold before it
 * calls finish().
 */
#include "tools/bake/sound/Statement.h"

#include <charconv>
#include <sstream>

#include "tools/bake/core/Text.h"

namespace bake::sound {
namespace {

double toNumber(const std::string& text, Range range) {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The whole text must be used up, so "3x" is refused. The range test is written as a negation
    // so that it also refuses NaN, which from_chars accepts and which fails every comparison.
    if (error != std::errc() || stop != end || !(value >= range.least && value <= range.most)) {
        throw BakeError(inQuotes(text) + " is not a number from " + numberText(range.least) +
                        " to " + numberText(range.most));
    }
    return value;
}

}  // namespace

std::vector<Statement> Statement::parse(const std::string& text) {
    std::vector<Statement> statements;
    std::istringstream lines(text);
    int lineNumber = 0;
    for (std::string line; std::getline(lines, line);) {
        // Counted before blank lines are dropped, so the number matches the line in the text.
        Statement statement(++lineNumber);
        within(statement.place(), [&] { statement.read(line); });
        if (!statement._words.empty() || !statement._settings.empty()) {
            statements.push_back(std::move(statement));
        }
    }
    return statements;
}

std::string Statement::place() const {
    return "line " + std::to_string(_lineNumber);
}

bool Statement::beginsWith(const std::string& word) const {
    return !_words.empty() && _words.front() == word;
}

void Statement::read(const std::string& line) {
    std::istringstream in(line);
    // Reading a char skips the white space before it. A # starts a comment only where a new part
    // would start; within a part, as in a#b, it is kept.
    for (char first = 0; in >> first && first != '#';) {
        std::string token;
        if (first == '"') {
            // getline() meets the end of the line only if no closing quote came first; a quote
            // that is the last character does not count as the end.
            if (std::getline(in, token, '"').eof()) throw BakeError("a quotation is not closed");
            _words.push_back(token);
            continue;
        }
        // Puts the first character back, so that the token is whole. A token ends at white space
        // even after key=", so a setting's value cannot hold spaces.
        in.unget() >> token;
        const size_t equals = token.find('=');
        if (equals == std::string::npos) _words.push_back(token);
        else if (!_settings.emplace(token.substr(0, equals), token.substr(equals + 1)).second)
            throw BakeError(token.substr(0, equals) + " is set twice");
    }
}

std::string Statement::word(const std::string& meaning) {
    if (_words.empty()) throw BakeError("missing " + meaning);
    std::string first = _words.front();
    _words.erase(_words.begin());
    return first;
}

double Statement::numberWord(Range range) {
    return toNumber(word("a number"), range);
}

double Statement::number(const std::string& key, Range range) {
    return toNumber(require(key), range);
}

// The fallback is returned as it is, without a check against the range.
double Statement::number(const std::string& key, Range range, double otherwise) {
    return _settings.contains(key) ? number(key, range) : otherwise;
}

Glide Statement::glide(const std::string& key, Range range) {
    Glide glide;
    // getline() gives no empty last piece, so "200>" would pass as one point. With the extra mark
    // it yields "200" and "", and toNumber() refuses the second. An empty value is refused in the
    // same way.
    std::istringstream points(require(key) + '>');
    for (std::string point; std::getline(points, point, '>');) {
        glide.points.push_back(toNumber(point, range));
    }
    return glide;
}

Glide Statement::glide(const std::string& key, Range range, double otherwise) {
    return _settings.contains(key) ? glide(key, range) : Glide{{otherwise}};
}

std::string Statement::text(const std::string& key, const std::string& otherwise) {
    return _settings.contains(key) ? require(key) : otherwise;
}

void Statement::finish() const {
    if (!_words.empty()) throw BakeError("unexpected " + inQuotes(_words.front()));
    if (!_settings.empty()) throw BakeError("unknown setting " + _settings.begin()->first + "=");
}

std::string Statement::require(const std::string& key) {
    // Taken out of the map, so that finish() sees only the settings nobody asked for.
    auto setting = _settings.extract(key);
    if (!setting) throw BakeError("missing " + key + "=");
    return setting.mapped();
}

}  // namespace bake::sound
