#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>


// A comma-separated data table: a header line of column names, then one record per line. Cells are
// split at every comma (the tables hold no quoted text) and handed over as they stand, so each column
// decides whether it trims; a data line may have fewer cells than the header (the rest keep their
// defaults) or more (ignored).
class CsvTable {
public:
    // Reads one cell of a record; returns false when the cell cannot be read (then `error` says why).
    using CellReader = std::function<bool(std::string_view column, std::string_view cell, size_t record,
                                          std::string& error)>;

    // Splits the text (surrounding white space trimmed) into the header and records: tells `allocate` the
    // record count (the number of lines after the header), then calls `read` for each cell under a header
    // name. A failed cell ends the reading; the result is then a message naming the table, the line and
    // the column, else empty.
    static std::string Read(std::string_view text, std::string_view tableName,
                            const std::function<void(size_t)>& allocate, const CellReader& read);

    static std::string_view Trim(std::string_view text);
    // A decimal integer (an optional sign, then digits) after trimming; false for anything else or a value
    // out of the 32-bit range.
    static bool ParseInt(std::string_view cell, int& out);
};
