// The record kept beside a table file (Egsa_Enc.Sum beside Egsa_Enc.Dat):
// how many rows the table holds and the SHA-256 of its bytes, written when
// the table file is made. A table that differs from its record was changed
// afterwards: by a damaged byte, or by someone installing another table on
// purpose (which is why loading only warns).
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tessaro {

struct TableRecord {
    std::size_t rows = 0;
    std::string sha256;  // 64 lower-case hex digits

    friend bool operator==(const TableRecord&, const TableRecord&) = default;
};

// True on every build: without nettle (the Windows builds) the plain C++
// SHA-256 serves, so records are written and checked everywhere.
bool TableRecordsAvailable();

std::string Sha256Hex(std::string_view bytes);

// "Egsa_Enc.Dat" -> "Egsa_Enc.Sum", beside it.
std::filesystem::path TableRecordPath(const std::filesystem::path& tablePath);

// The record, or nothing when there is no readable record file.
std::optional<TableRecord> ReadTableRecord(const std::filesystem::path& recordPath);

// Text of a record file: "rows N" and "sha256 HEX", CR LF.
std::string TableRecordText(const TableRecord& record);

}  // namespace tessaro
