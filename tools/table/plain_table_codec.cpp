/*
 * Turns a plain table into enciphered lines and back, treating each line by itself under the same
 * key. Encoding goes from text through Windows-1253 bytes to cipher, and decoding takes the same
 * steps in reverse. A line that fails on the way ends the whole run with a PlainTableError, so
 * callers never get part of a table.
 */
#include "tools/table/plain_table_codec.h"

#include "data/table/base64.h"
#include "data/table/coef_table.h"
#include "data/table/egsa_table_loader.h"
#include "data/table/table_line_codec.h"
#include "data/table/table_row.h"
#include "data/text/text_file.h"
#include "data/text/utf8.h"
#include "data/text/windows1253.h"

namespace tessaro {

std::string EncodePlainTable(std::string_view plainFileBytes, const TableKey& key, Prompter& prompter) {
    // A plain table is written in UTF-8; Windows-1253 is taken only from a
    // file that is not well-formed UTF-8.
    DecodedText plain = DecodeText(plainFileBytes);
    // DecodeText can settle on Windows-1253 for bytes that are also well-formed UTF-8; the bytes
    // themselves are then the text.
    if (plain.encoding == TextEncoding::Windows1253 && utf8::IsValid(plainFileBytes)) plain.text = std::string(plainFileBytes);
    std::string out;
    CoefTable check;
    std::size_t number = 0;
    for (const std::string& line : SplitLines(plain.text)) {
        ++number;
        if (line.empty()) throw PlainTableError(number, "an empty line would stop the loading there");
        bool exact = true;
        const std::string bytes = EncodeWindows1253(line, &exact);
        if (!exact) throw PlainTableError(number, "a character that Windows-1253 cannot write");
        const std::string encoded = EncodeTableLine(bytes, key);
        try {
            // Runs the enciphered line through the loader, together with the rows before it, and
            // gives any refusal the line's number.
            LoadTableLine(check, encoded, key, prompter);
        } catch (const std::exception& e) {
            throw PlainTableError(number, e.what());
        }
        out += encoded;
        out += "\r\n";
    }
    return out;
}

std::string DecodeTableFile(std::string_view tableFileBytes, const TableKey& key) {
    std::string out;
    std::size_t number = 0;
    for (const std::string& line : SplitLines(tableFileBytes)) {
        ++number;
        try {
            out += DecodeWindows1253(DecodeTableLine(line, key));
        } catch (const std::exception& e) {
            throw PlainTableError(number, e.what());
        }
        out += '\n';
    }
    return out;
}

}  // namespace tessaro
