/*
 * Converts between clipboard text and blocks of cells. Pasted text is cut into lines, and the
 * separator is chosen afresh for each line, so rows of different styles can be mixed and rows may
 * differ in length. Copying goes the other way and writes tabs, which the parser looks for first.
 */
#include "workbench/model/pasted_block.h"

#include <algorithm>

namespace tessaro {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; }

std::string Trimmed(std::string_view s) {
    std::size_t b = 0, e = s.size();
    while (b < e && IsBlank(s[b])) ++b;
    while (e > b && IsBlank(s[e - 1])) --e;
    return std::string(s.substr(b, e - b));
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            // Takes CR LF as one line end; otherwise it would count as two.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            lines.push_back(std::move(line));
            // A moved-from string has no specified content, so it is emptied before reuse.
            line.clear();
        } else {
            line += c;
        }
    }
    lines.push_back(std::move(line));
    return lines;
}

// Empty cells are kept, since their place tells the column: "1;;3" gives three cells, and a
// leading separator gives an empty first one.
std::vector<std::string> Split(const std::string& line, char sep) {
    std::vector<std::string> cells;
    std::size_t from = 0;
    for (;;) {
        const std::size_t at = line.find(sep, from);
        cells.push_back(Trimmed(line.substr(from, at == std::string::npos ? std::string::npos : at - from)));
        if (at == std::string::npos) return cells;
        from = at + 1;
    }
}

// A run of blanks counts as one separator, so columns padded with spaces yield no empty cells.
std::vector<std::string> SplitAtBlanks(const std::string& line) {
    std::vector<std::string> cells;
    std::string cell;
    for (const char c : line) {
        if (IsBlank(c)) {
            if (!cell.empty()) cells.push_back(std::move(cell));
            cell.clear();
        } else {
            cell += c;
        }
    }
    if (!cell.empty()) cells.push_back(std::move(cell));
    return cells;
}

}  // namespace

CellBlock ParsePastedBlock(const std::string& text) {
    CellBlock block;
    for (const std::string& line : Lines(text)) {
        // Tabs count as blanks here, so a row of nothing but empty tabbed cells is dropped too.
        if (Trimmed(line).empty()) continue;
        const char sep = line.find('\t') != std::string::npos ? '\t' : line.find(';') != std::string::npos ? ';' : ' ';
        block.push_back(sep == ' ' ? SplitAtBlanks(line) : Split(line, sep));
    }
    return block;
}

std::string BlockText(const PointGrid& grid, int left, int top, int right, int bottom) {
    std::string text;
    // Both ends are inclusive; with bottom above top the text is empty.
    for (int r = top; r <= bottom; ++r) {
        for (int c = left; c <= right; ++c) {
            if (c > left) text += '\t';
            text += Trimmed(grid.Cell(c, r));
        }
        text += '\n';
    }
    return text;
}

}  // namespace tessaro
