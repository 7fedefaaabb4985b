/*
 * Cuts table text into lines and cells and passes the cells to a callback with their column name
 * and record index. Cells are views into the caller's text, so they last only as long as that text
 * does. They are not trimmed here: with CRLF line ends the last cell of a line can still carry its
 * carriage return.
 */
#include "data/CsvTable.h"

#include <algorithm>
#include <charconv>

namespace {
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        const size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            // Also reached for empty text, so the result has at least one part, which Read relies
            // on for lines[0] and size() - 1.
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }
}  // namespace

std::string_view CsvTable::Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

bool CsvTable::ParseInt(std::string_view cell, int& out) {
    cell = Trim(cell);
    // std::from_chars takes a minus but no plus. "+5" is read as 5, while "+-5" keeps its plus and
    // fails.
    if (cell.size() > 1 && cell.front() == '+' && cell[1] != '-') cell.remove_prefix(1);
    int value = 0;
    const char* end = cell.data() + cell.size();
    const auto [stop, ec] = std::from_chars(cell.data(), end, value);
    if (cell.empty() || ec != std::errc() || stop != end) return false;
    out = value;
    return true;
}

std::string CsvTable::Read(std::string_view text, std::string_view tableName,
                           const std::function<void(size_t)>& allocate, const CellReader& read) {
    const std::vector<std::string_view> lines = Split(Trim(text), '\n');
    const size_t recordCount = lines.size() - 1;
    allocate(recordCount);
    std::vector<std::string_view> header = Split(lines[0], ',');
    for (auto& name : header) name = Trim(name);
    for (size_t k = 0; k < recordCount; ++k) {
        const std::vector<std::string_view> cells = Split(lines[k + 1], ',');
        const size_t count = std::min(cells.size(), header.size());
        for (size_t j = 0; j < count; ++j) {
            std::string error;
            if (read(header[j], cells[j], k, error))
                continue;
            return std::string(tableName) + ": line " + std::to_string(k + 2) + ", column " + std::to_string(j + 1) +
                   " (" + std::string(header[j]) + "): " + error;
        }
    }
    return {};
}
