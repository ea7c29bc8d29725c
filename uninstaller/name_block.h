// Key-name lists as the platform's profile functions hand them over: a
// block of fixed size holding each name with its closing NUL and one more
// NUL after the last. The names that do not fit whole are left out (a
// shortened name would name a different key).
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace tessaro::uninstal {

std::vector<std::string> NamesFittingBlock(const std::vector<std::string>& names,
                                           std::size_t blockChars);

}  // namespace tessaro::uninstal
