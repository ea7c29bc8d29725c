// The usual line of standard input, two or three plain decimals between
// blanks ("431245.120 4206310.455"), read in one pass over its bytes.
#pragma once

#include "cli/blank_words.h"
#include "core/real.h"

#include <string_view>

namespace tessaro::cli {

// The values of `line` when it holds one to three words between blanks and
// each is a short decimal (core's ReadShortDecimal) within the largest
// magnitude a number may have: the count of words, the values in `v`. -1
// for any other line (none of its words, a comment, another form of a
// number, a number that does not read), which the general reading takes:
// for the lines it takes, the values are those the general reading gives.
int ReadShortDecimalWords(std::string_view line, real (&v)[3]);

}  // namespace tessaro::cli
