/*
 * Loads a whole table into memory and answers lookups by row and column or by header name.
 * `loadFile` cuts the bytes at carriage returns, `addRow` drops the line feed that is left at the
 * front of the next piece, and `split` makes the fields. Lookups outside the table give an empty
 * text or -1, not an error.
 */
#include "Classes/platform_bridges/QuorCSVParse.h"

#include <algorithm>

#include "engine/storage/Files.h"

QuorCSVParse* QuorCSVParse::create(const char* path) {
    auto* table = engine::makeRef<QuorCSVParse>();
    return table->loadFile(path) ? table : nullptr;
}

const char* QuorCSVParse::getData(unsigned row, unsigned col) const {
    return row < _rows.size() && col < _rows[row].size() ? _rows[row][col].c_str() : "";
}

const char* QuorCSVParse::getDatas(unsigned row, const char* name) const {
    const int column = findColsData(0, name);
    // The check for -1 comes before the conversion to unsigned, which would turn it into a huge
    // column.
    return column < 0 ? "" : getData(row, column);
}

int QuorCSVParse::findColsData(unsigned row, const char* name) const {
    if (row >= _rows.size()) return -1;
    const Row& header = _rows.front();
    for (size_t column = 0; column < std::min(header.size(), _rows[row].size()); ++column) {
        if (header[column] == name) return static_cast<int>(column);
    }
    return -1;
}

bool QuorCSVParse::loadFile(const char* path) {
    const auto bytes = engine::Files::read(path);
    if (!bytes || bytes->empty()) return false;
    for (size_t start = 0; start < bytes->size();) {
        const size_t end = std::min(bytes->find('\r', start), bytes->size());
        addRow(bytes->substr(start, end - start));
        start = end + 1;
    }
    return true;
}

void QuorCSVParse::addRow(std::string line) {
    if (const size_t feed = line.find('\n'); feed != line.npos) line.erase(feed, 1);
    if (line.empty()) return;
    _rows.push_back(split(line));
    _columns = std::max(_columns, static_cast<int>(_rows.back().size()));
}

// Each field leaves `end` on its separator or at the line's end, which stops the loop: `a,"b,c",d`
// gives a, then b,c with `end` just past the closing quote, then d. A trailing comma adds an empty
// field, as `start` then equals the line's length.
QuorCSVParse::Row QuorCSVParse::split(std::string_view line) const {
    Row fields;
    for (size_t start = 0, end = 0; end < line.size(); start = end + 1) {
        if (!line.substr(start).starts_with('"')) {
            end = std::min(line.find_first_of(_separators, start), line.size());
            fields.emplace_back(line.substr(start, end - start));
        } else if (const size_t quote = line.find('"', start + 1); quote != line.npos) {
            end = quote + 1;
            fields.emplace_back(line.substr(start + 1, quote - start - 1));
        } else {
            end = start;
            fields.emplace_back();
        }
    }
    return fields;
}
