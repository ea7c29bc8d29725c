// Loading the coefficient table file Egsa_Enc.Dat of the program folder into
// memT, keyed with the installation's key file beside it.
#pragma once

#include "core/prompter.h"
#include "data/table/coef_table.h"
#include "data/table/table_key.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace tessaro {

inline constexpr std::string_view kTableFileName = "Egsa_Enc.Dat";

enum class TableLoadStatus { Loaded, FileMissing, KeyMissing, KeyUnusable, ReadProblem };

struct TableLoadResult {
    TableLoadStatus status;
    std::size_t rowsAdded = 0;
    std::size_t failedLine = 0;  // 1-based line of a read problem
    std::string sha256{};        // of the file's bytes (empty without SHA-256)
};

// The table as loaded against its record beside it: empty when they agree
// or there is no record, else what differs.
std::string TableRecordDifference(const TableLoadResult& loaded, const std::filesystem::path& tablePath);

// Reads the key file and the table file of `programFolder` and fills `table`
// and its area-name list. Reports its own failures, one message each:
// - no table file: "Δεν βρέθηκε το αρχείο:\r<path>!", the table as it was;
// - no key file, or one without a usable key: a message naming the key
//   file (never the key), the table as it was;
// - a line that does not read: "Προβλημα στην αναγνωση του αρχείου <path>",
//   loading stops, the rows read before stay;
// - a table that differs from the record beside it (row count, SHA-256):
//   one warning, the table is used (another table may be installed on
//   purpose).
TableLoadResult LoadEgsaTable(CoefTable& table, const std::filesystem::path& programFolder,
                              Prompter& prompter);

// The table file alone, with a key already read.
TableLoadResult LoadEgsaTableFile(CoefTable& table, const std::filesystem::path& tablePath,
                                  const TableKey& key, Prompter& prompter);

// Reads one enciphered line into the table (a comment line adds nothing).
// Throws for every kind of read problem; the table is unchanged then.
void LoadTableLine(CoefTable& table, std::string_view line, const TableKey& key, Prompter& prompter);

}  // namespace tessaro
