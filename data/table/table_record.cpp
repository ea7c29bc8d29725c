/*
 * Computes the SHA-256 of a byte string as hex, and reads and formats the small record that holds
 * such a hash with a row count. TableRecordText and ReadTableRecord share one format, so a change
 * to a line prefix has to be made in both. Reading ignores lines with other prefixes and returns
 * nothing unless both values are found.
 */
#include "data/table/table_record.h"

#include "data/hepos/sha256.h"
#include "data/text/text_file.h"

#include <charconv>

#ifdef TESSARO_HAVE_NETTLE
#include <nettle/sha2.h>
#endif

namespace tessaro {

bool TableRecordsAvailable() { return true; }

std::string Sha256Hex(std::string_view bytes) {
#ifdef TESSARO_HAVE_NETTLE
    sha256_ctx ctx;
    sha256_init(&ctx);
    sha256_update(&ctx, bytes.size(), reinterpret_cast<const std::uint8_t*>(bytes.data()));
    std::uint8_t digest[SHA256_DIGEST_SIZE];
    sha256_digest(&ctx, SHA256_DIGEST_SIZE, digest);
    static const char* const kHex = "0123456789abcdef";
    std::string hex;
    for (std::uint8_t b : digest) {
        // The high four bits go first: 0xAF gives "af".
        hex += kHex[b >> 4];
        hex += kHex[b & 15];
    }
    return hex;
#else
    // The Windows builds have no nettle: the plain C++ digest, so that they
    // write and check records as the Linux build does.
    return Sha256HexPortable(bytes);
#endif
}

std::filesystem::path TableRecordPath(const std::filesystem::path& tablePath) {
    std::filesystem::path p = tablePath;
    // Only the last extension is replaced; a name without one gains .Sum.
    p.replace_extension(".Sum");
    return p;
}

std::optional<TableRecord> ReadTableRecord(const std::filesystem::path& recordPath) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(recordPath, ec)) return std::nullopt;
    std::string text;
    try {
        text = ReadFileBytes(recordPath);
    } catch (const FileError&) {
        return std::nullopt;
    }
    TableRecord r;
    bool haveRows = false;
    for (const std::string& line : SplitLines(text)) {
        if (line.rfind("rows ", 0) == 0) {
            const char* first = line.data() + 5;
            const auto [end, err] = std::from_chars(first, line.data() + line.size(), r.rows);
            // The number must run to the end of the line: "rows 12x" or a count too large for the
            // type clears haveRows. When a line is repeated, the last one decides.
            haveRows = err == std::errc() && end == line.data() + line.size();
        } else if (line.rfind("sha256 ", 0) == 0) {
            r.sha256 = line.substr(7);
        }
    }
    if (!haveRows || r.sha256.size() != 64) return std::nullopt;
    return r;
}

std::string TableRecordText(const TableRecord& record) {
    return "rows " + std::to_string(record.rows) + "\r\nsha256 " + record.sha256 + "\r\n";
}

}  // namespace tessaro
