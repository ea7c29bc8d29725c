// The order in which users read a list of Greek area names: alphabetical,
// with accents and case not counting at first sight (Άβδηρα among the Α's,
// final ς as σ). Ties are broken by accents (unaccented first), then case
// (lower first), then code points, so the order is total and two names
// compare equal only when they are the same text. Blanks, punctuation and
// digits sort before letters.
#pragma once

#include <string>
#include <string_view>

namespace tessaro {

// A byte string whose plain byte order is the collation order of the text.
std::string GreekSortKey(std::string_view utf8);

// <0, 0, >0 as a comes before, equals, or comes after b.
int CompareGreek(std::string_view a, std::string_view b);

}  // namespace tessaro
