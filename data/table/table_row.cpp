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

std::int32_t IntegerField(const TableFields& fields, int number) {
    std::int32_t value = 0;
    if (!ParseDecimalInt32(fields.field[number - 1], value))
        throw TableRowError("field " + std::to_string(number) + " is not a decimal integer");
    return value;
}

}  // namespace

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
    out.count = 1;
    for (char c : text) {
        if (c == '|') {
            ++current;
            ++out.count;
        } else if (current < kTableFieldCount) {
            out.field[current] += c;
        }
    }
    for (auto& f : out.field) {
        std::size_t b = 0, e = f.size();
        while (b < e && static_cast<unsigned char>(f[b]) <= 32) ++b;
        while (e > b && static_cast<unsigned char>(f[e - 1]) <= 32) --e;
        f = f.substr(b, e - b);
    }
    for (std::size_t k = 8; k < kTableFieldCount; ++k) {
        const auto comma = out.field[k].find(',');
        if (comma != std::string::npos) out.field[k].replace(comma, 1, DecimalSep());
    }
    return out;
}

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
    if (!(f[3] == "-" || f[3] == "+" || f[3] == "0") || !IsDigits(f[4], 1) || !IsMinutes(f[5]))
        throw TableRowError("fields 4-6 are not the longitude's sign, one-digit degrees and two-digit minutes");
    row.f = f[1] + "o " + f[2];
    row.l = f[3] + f[4] + "o " + f[5];

    row.kod = IntegerField(fields, 7);
    row.periox = utf8::Prefix(f[7], CoefTable::kPerioxChars);

    for (std::size_t k = 0; k < 12; ++k) {
        real written = 0;
        if (ReadNumberForm(f[8 + k], written) && !(written <= kLargestNumber && written >= -kLargestNumber))
            throw TableRowError("field " + std::to_string(9 + k) + " is out of range");
        const double value = static_cast<double>(TextToNumber(f[8 + k], prompter));
        if (!std::isfinite(value))
            throw TableRowError("field " + std::to_string(9 + k) + " is out of range");
        (k % 2 == 0 ? row.a : row.b)[k / 2] = value;
    }
    return row;
}

void AddTableRow(CoefTable& table, const TableFields& fields, Prompter& prompter) {
    table.AddRow(RowFromFields(fields, prompter));
}

}  // namespace tessaro
