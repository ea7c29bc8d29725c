/*
 * Reads words into v until the line ends or one fails. After -1, v may already hold values from
 * earlier words, so it must not be used.
 */
#include "cli/short_decimal_words.h"

#include "core/number_text.h"

namespace tessaro::cli {

int ReadShortDecimalWords(std::string_view line, real (&v)[3]) {
    const char* p = line.data();
    const char* const end = p + line.size();
    int count = 0;
    for (;;) {
        while (p != end && IsBlank(*p)) ++p;
        if (p == end) return count > 0 ? count : -1;
        if (count == 3) return -1;
        p = ReadShortDecimal(p, end, v[count]);
        // The range test is negated so that NaN fails too.
        if (p == nullptr || (p != end && !IsBlank(*p)) || !(v[count] <= kLargestNumber && v[count] >= -kLargestNumber))
            return -1;
        ++count;
    }
}

}  // namespace tessaro::cli
