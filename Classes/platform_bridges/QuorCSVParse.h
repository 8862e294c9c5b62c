#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"

/// A comma-separated table of the assets. Rows end in CR LF: a line feed alone ends none. A field
/// in double quotes runs to the next double quote. Empty rows are dropped; nothing is trimmed.
class QuorCSVParse : public engine::Ref {
public:
    /// Null when the file can't be read or is empty.
    static QuorCSVParse* create(const char* path);

    /// The header counts as a row.
    unsigned getRows() const { return static_cast<unsigned>(_rows.size()); }
    /// Of the longest row.
    int getCols() const { return _columns; }
    /// The cell, or "" when there is none. It lasts as long as the table.
    const char* getData(unsigned row, unsigned col) const;
    /// The cell under the header of that name, or "".
    const char* getDatas(unsigned row, const char* name) const;
    /// The column under that header, among as many as the row has; -1 when there is none.
    int findColsData(unsigned row, const char* name) const;

private:
    using Row = std::vector<std::string>;

    bool loadFile(const char* path);
    void addRow(std::string line);
    Row split(std::string_view line) const;

    int _columns = 0;
    std::string _separators = ",";
    std::vector<Row> _rows;
};
