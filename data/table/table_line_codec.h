// The line cipher of the coefficient table file. Each plain line (bytes of
// Windows-1253 text, no line end) is enciphered on its own, keeping its
// length: a block-chaining pass, then an 8-bit cipher-feedback pass, both
// starting from V = E(FF FF FF FF FF FF FF FF), then Base64. The key is set
// up afresh for each line and wiped after it, with both chaining blocks.
#pragma once

#include "data/table/table_key.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace tessaro {

// The cipher refused the key.
class TableKeyRefused : public std::runtime_error {
public:
    TableKeyRefused() : std::runtime_error("the cipher refused the table key") {}
};

// Throws TableKeyRefused.
std::string EncodeTableLine(std::string_view plain, const TableKey& key);

// Throws Base64Error for a line that is not Base64, TableKeyRefused.
// An empty line decodes to an empty text.
std::string DecodeTableLine(std::string_view line, const TableKey& key);

}  // namespace tessaro
