/*
 * Holds the settings in a map in memory and mirrors it to one file with a checksum. The first get
 * or set loads the file; a set only marks a change, and flush then writes the whole map anew. A
 * file that can't be read or decoded is renamed before a write may take its place. Nothing here
 * locks, so calls must not overlap between threads.
 */
#include "engine/storage/Settings.h"

#include <zlib.h>

#include <charconv>
#include <cstdio>
#include <optional>
#include <string_view>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

// The file is a line with the checksum of the rest, then a line "<length>:<key> <length>:<value>"
// for each entry. The lengths let keys and values hold any bytes.

using Values = std::map<std::string, std::string>;

std::string headerFor(std::string_view body) {
    const auto checksum = crc32_z(0, reinterpret_cast<const Bytef*>(body.data()), body.size());
    return format("quilldale-settings 1 %08lx\n", checksum);
}

std::string encode(const Values& values) {
    const auto field = [](const std::string& text) {
        return std::to_string(text.size()) + ':' + text;
    };
    std::string body;
    // The key "gold" with the value "25" gives the line "4:gold 2:25". The map is sorted, so equal
    // contents give equal bytes.
    for (const auto& [key, value] : values) body += field(key) + ' ' + field(value) + '\n';
    return headerFor(body) + body;
}

/// Takes a field and the separator behind it off the front.
std::optional<std::string> takeField(std::string_view& rest) {
    size_t length = 0;
    const auto [colon, error] = std::from_chars(rest.data(), rest.data() + rest.size(), length);
    const auto start = static_cast<size_t>(colon - rest.data()) + 1;
    // A field needs one more byte behind it, its separator, hence >=. In "4:gold 2:25" with its
    // line end, start is 2 and the length 4 is below the 10 bytes left; 7 bytes are taken off and
    // "2:25" remains. Testing start first keeps the subtraction from wrapping.
    if (error != std::errc() || start >= rest.size() || length >= rest.size() - start) return {};
    std::string field(rest.substr(start, length));
    rest.remove_prefix(start + length + 1);
    return field;
}

std::optional<Values> decode(std::string_view bytes) {
    // Without a line end, npos + 1 wraps to 0: the header is then empty and can't match, so an
    // empty file is refused too.
    const size_t headerLength = bytes.find('\n') + 1;
    std::string_view body = bytes.substr(headerLength);
    if (bytes.substr(0, headerLength) != headerFor(body)) return std::nullopt;

    Values values;
    while (!body.empty()) {
        const auto key = takeField(body);
        const auto value = takeField(body);
        if (!key || !value) return std::nullopt;
        values[*key] = *value;
    }
    return values;
}

std::string unusedNameBeside(const std::string& path) {
    std::string name = path + ".damaged";
    for (int i = 2; Files::exists(name); ++i) name = format("%s.damaged%d", path.c_str(), i);
    return name;
}

}  // namespace

Settings& Settings::get() {
    static auto* settings = new Settings;
    return *settings;
}

std::string Settings::getString(const std::string& key, const std::string& fallback) {
    loadOnce();
    const auto entry = _values.find(key);
    return entry == _values.end() ? fallback : entry->second;
}

void Settings::setString(const std::string& key, const std::string& value) {
    loadOnce();
    const auto [entry, isNew] = _values.try_emplace(key);
    // A new key counts as a change even when its value is empty, which the comparison alone would
    // miss.
    _changed = _changed || isNew || entry->second != value;
    entry->second = value;
}

void Settings::flush() {
    // After a failure the next change tries again, with everything.
    if (_changed && _mayOverwrite) Files::writeAtomically(getFilePath(), encode(_values));
    _changed = false;
}

void Settings::reload() {
    *this = {};
}

std::string Settings::getFilePath() {
    return Files::getWritablePath() + "settings.dat";
}

void Settings::loadOnce() {
    if (_loaded) return;
    // Set before the file is read, so that a failed load is not repeated at each access.
    _loaded = true;
    const std::string path = getFilePath();
    if (!Files::exists(path)) return;

    std::string problem = "it is damaged";
    const auto bytes = Files::read(path, &problem);
    if (auto values = bytes ? decode(*bytes) : std::nullopt) {
        _values = std::move(*values);
        return;
    }
    const std::string aside = unusedNameBeside(path);
    // When the rename fails, the old file still has its name, and this flag keeps flush from
    // replacing it.
    _mayOverwrite = std::rename(path.c_str(), aside.c_str()) == 0;
    logError("%s: %s; %s, and the game starts fresh", path.c_str(), problem.c_str(),
             _mayOverwrite ? ("it is kept as " + aside).c_str() : "it is left alone");
}

}  // namespace engine
