// The plain coefficient table (UTF-8 or Windows-1253 text, one plain line a
// line) to the enciphered table file Egsa_Enc.Dat and back.
#pragma once

#include "core/prompter.h"
#include "data/table/table_key.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace tessaro {

// A line that cannot go into the table file, with its 1-based number.
class PlainTableError : public std::runtime_error {
public:
    PlainTableError(std::size_t line, const std::string& what)
        : std::runtime_error("line " + std::to_string(line) + ": " + what), line_(line) {}
    std::size_t Line() const { return line_; }

private:
    std::size_t line_;
};

// Every line enciphered, each ended by CR LF. Refuses (PlainTableError) an
// empty line, a character Windows-1253 lacks, and a row that the program
// would not load, so that a file it writes always loads whole.
std::string EncodePlainTable(std::string_view plainFileBytes, const TableKey& key, Prompter& prompter);

// Every line deciphered, as UTF-8 text with LF line ends. Throws
// PlainTableError for a line that is not Base64.
std::string DecodeTableFile(std::string_view tableFileBytes, const TableKey& key);

}  // namespace tessaro
