// One plain line of the coefficient table: its 20 '|'-separated fields and
// the row they make.
//
//  1 intkod   2-3 latitude of the Hatt origin (degrees, minutes)
//  4-6 longitude from the Athens meridian (sign, degrees, minutes)
//  7 kod      8 periox   9-20 a0 b0 a1 b1 a2 b2 a3 b3 a4 b4 a5 b5
#pragma once

#include "core/prompter.h"
#include "data/table/coef_table.h"

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tessaro {

inline constexpr std::size_t kTableFieldCount = 20;

struct TableFields {
    std::array<std::string, kTableFieldCount> field;  // field[0] is field 1
    std::size_t count = 0;  // fields the line held; only the first 20 are kept
};

// A field that does not have the form the table needs.
class TableRowError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Cuts at '|', strips each field of leading and trailing characters of code
// 0-32, and writes the first ',' of each coefficient field as DecimalSep.
TableFields SplitTableLine(std::string_view text);

// The row of a line's fields. Throws TableRowError for a line that is not
// exactly 20 fields, an integer field that is not a 32-bit decimal integer,
// an origin field not in its fixed form, or a coefficient out of range;
// a coefficient that TextToNumber refuses shows its message and throws
// ConversionFailure. An empty coefficient field reads as 0.
CoefRow RowFromFields(const TableFields& fields, Prompter& prompter);

// RowFromFields, then the row goes into the table.
void AddTableRow(CoefTable& table, const TableFields& fields, Prompter& prompter);

// Optional sign and decimal digits, within 32 bits; nothing else.
bool ParseDecimalInt32(std::string_view text, std::int32_t& value);

}  // namespace tessaro
