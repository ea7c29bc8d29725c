/*
 * Turns one plain text line into a CoefRow. SplitTableLine cuts and trims without judging the
 * content; RowFromFields then checks the field count, integers, origin and coefficients and throws
 * at the first that fails, so a row is either complete or not made. AddTableRow passes on only a
 * finished row.
 */
#include "data/table/table_row.h"

#include "core/number_text.h"
#include "data/text/utf8.h"

#include <cmath>
#include <limits>

namespace tessaro {

namespace {

bool IsDigits(std::string_view s, std::size_t n) {
    if (s.size() != n) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// Two digits of minutes, 00 to 59.
bool IsMinutes(std::string_view s) { return IsDigits(s, 2) && s[0] <= '5'; }

// `number` counts from 1, as the error texts do, hence the - 1 on the index.
std::int32_t IntegerField(const TableFields& fields, int number) {
    std::int32_t value = 0;
    if (!ParseDecimalInt32(fields.field[number - 1], value))
        throw TableRowError("field " + std::to_string(number) + " is not a decimal integer");
    return value;
}

}  // namespace

// Leaves `value` untouched on failure. An empty text and a sign alone are both refused by the
// length check after the sign.
bool ParseDecimalInt32(std::string_view text, std::int32_t& value) {
    std::size_t i = 0;
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        i = 1;
    }
    if (i == text.size()) return false;
    std::int64_t v = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        v = v * 10 + (text[i] - '0');
        // Stopping past 2147483648 keeps v from overflowing on a long run of digits. That value
        // itself passes here because it is valid with a minus sign; the test after the negation
        // refuses it without one.
        if (v > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1) return false;
    }
    if (negative) v = -v;
    if (v > std::numeric_limits<std::int32_t>::max()) return false;
    value = static_cast<std::int32_t>(v);
    return true;
}

TableFields SplitTableLine(std::string_view text) {
    TableFields out;
    std::size_t current = 0;
    // There is one field more than there are bars, so even an empty text counts as one.
    out.count = 1;
    for (char c : text) {
        if (c == '|') {
            ++current;
            ++out.count;
        } else if (current < kTableFieldCount) {
            out.field[current] += c;
        }
    }
    for (std::size_t k = 0; k < kTableFieldCount; ++k) {
        // Around a coefficient only blanks go: any other control character
        // there is damage, kept so that the field does not read.
        auto strip = [k](char c) {
            return k < 8 ? static_cast<unsigned char>(c) <= 32 : (c == ' ' || c == '\t' || c == '\r' || c == '\n');
        };
        std::string& f = out.field[k];
        std::size_t b = 0, e = f.size();
        while (b < e && strip(f[b])) ++b;
        while (e > b && strip(f[e - 1])) --e;
        f = f.substr(b, e - b);
    }
    for (std::size_t k = 8; k < kTableFieldCount; ++k) {
        const auto comma = out.field[k].find(',');
        if (comma != std::string::npos) out.field[k].replace(comma, 1, DecimalSep());
    }
    return out;
}

namespace {

// Damage that a tolerant reading would pass over: a control character, or
// an exponent in any form but the table's own "E-010" (E, a sign and three
// digits) -- "-2,57E-00\x15" is not -2.57.
bool DamagedTableNumber(std::string_view t) {
    for (char c : t)
        if (static_cast<unsigned char>(c) < 32 || c == 0x7F) return true;
    const std::size_t e = t.find_first_of("eE");
    if (e == std::string_view::npos) return false;
    const std::string_view exponent = t.substr(e);
    // "-2,57E-002" passes, its exponent "E-002" being five characters long; "E-02" and "e-002" are
    // refused.
    return !(exponent.size() == 5 && exponent[0] == 'E' && (exponent[1] == '-' || exponent[1] == '+') &&
             IsDigits(exponent.substr(2), 3));
}

}  // namespace

CoefRow RowFromFields(const TableFields& fields, Prompter& prompter) {
    if (fields.count != kTableFieldCount)
        throw TableRowError("the line has " + std::to_string(fields.count) + " fields, not 20");
    const auto& f = fields.field;
    CoefRow row;
    row.intkod = IntegerField(fields, 1);

    // SelectSheet reads the origin at fixed character positions, so a field
    // out of form would place the sheet somewhere else without a word.
    if (!IsDigits(f[1], 2) || !IsMinutes(f[2]))
        throw TableRowError("fields 2-3 are not the latitude's two-digit degrees and minutes");
    // A sign of "0" is accepted and counts as east, since RowOrigin negates only for '-'.
    if (!(f[3] == "-" || f[3] == "+" || f[3] == "0") || !IsDigits(f[4], 1) || !IsMinutes(f[5]))
        throw TableRowError("fields 4-6 are not the longitude's sign, one-digit degrees and two-digit minutes");
    // The "o " puts the minutes at index 4 of both texts, where RowOrigin and SelectSheet read
    // them.
    row.f = f[1] + "o " + f[2];
    row.l = f[3] + f[4] + "o " + f[5];

    row.kod = IntegerField(fields, 7);
    row.periox = utf8::Prefix(f[7], CoefTable::kPerioxChars);

    // Coefficients alternate between a and b: k = 3 is field 12 and goes to b[1].
    for (std::size_t k = 0; k < 12; ++k) {
        if (DamagedTableNumber(f[8 + k]))
            throw TableRowError("field " + std::to_string(9 + k) + " is not a number as the table writes them");
        real written = 0;
        // Written as a negated range test so that a NaN is refused as well.
        if (ReadNumberForm(f[8 + k], written) && !(written <= kLargestNumber && written >= -kLargestNumber))
            throw TableRowError("field " + std::to_string(9 + k) + " is out of range");
        const double value = static_cast<double>(TextToNumber(f[8 + k], prompter));
        // A value that is finite as real can still become infinite in double when real is the
        // wider type.
        if (!std::isfinite(value))
            throw TableRowError("field " + std::to_string(9 + k) + " is out of range");
        (k % 2 == 0 ? row.a : row.b)[k / 2] = value;
    }
    return row;
}

void AddTableRow(CoefTable& table, const TableFields& fields, Prompter& prompter) {
    // If RowFromFields throws, AddRow is not reached and the table keeps the rows it had.
    table.AddRow(RowFromFields(fields, prompter));
}

}  // namespace tessaro
