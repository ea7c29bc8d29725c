/*
 * Fills the coefficient table from an enciphered text file, one row per line. The folder-level
 * load checks that the table file exists, reads the key and then hands both to the file-level
 * load, which hashes the bytes and deciphers line by line. A failing line throws, and the loop
 * turns that into one warning and a status, keeping the rows already added. After a complete load
 * the row count and hash are compared with the record, where a difference warns but does not undo
 * the load.
 */
#include "data/table/egsa_table_loader.h"

#include "core/number_text.h"
#include "data/system/path_text.h"
#include "data/table/base64.h"
#include "data/table/table_line_codec.h"
#include "data/table/table_record.h"
#include "data/table/table_row.h"
#include "data/text/text_file.h"
#include "data/text/windows1253.h"

#include <string>

namespace tessaro {

namespace {

void Warn(Prompter& prompter, const std::string& text) {
    prompter.ShowMessage(text, IconKind::Warning, ButtonSet::Cancel);
}

void WarnNotFound(Prompter& prompter, const std::filesystem::path& path) {
    Warn(prompter, "Δεν βρέθηκε το αρχείο:\r" + PathText(path) + "!");
}

void WarnReadProblem(Prompter& prompter, const std::filesystem::path& path) {
    Warn(prompter, "Προβλημα στην αναγνωση του αρχείου " + PathText(path));
}

// Gives an empty result the same path as other line failures: the loader's catch handles any
// std::exception alike.
class EmptyPlainLine : public std::runtime_error {
public:
    EmptyPlainLine() : std::runtime_error("the line deciphers to nothing") {}
};

}  // namespace

void LoadTableLine(CoefTable& table, std::string_view line, const TableKey& key, Prompter& prompter) {
    const std::string plain = DecodeTableLine(line, key);
    if (plain.empty()) throw EmptyPlainLine();
    // Tested on the deciphered bytes, before the code page conversion and the field split, so a
    // comment need not have the form of a row.
    if (plain[0] == '*') return;
    const std::string text = DecodeWindows1253(plain);
    CoefRow row = RowFromFields(SplitTableLine(text), prompter);
    // Copied before the row is moved into the table. Both additions come after every step that
    // parses the line, so a malformed line leaves neither a row nor an area name behind.
    std::string area = row.periox;
    table.AddRow(std::move(row));
    table.AppendArea(std::move(area));
}

TableLoadResult LoadEgsaTableFile(CoefTable& table, const std::filesystem::path& tablePath,
                                  const TableKey& key, Prompter& prompter) {
    TableLoadResult result{TableLoadStatus::Loaded};
    std::string bytes;
    try {
        bytes = ReadFileBytes(tablePath);
    } catch (const FileError&) {
        WarnReadProblem(prompter, tablePath);
        // Nothing was added yet, so the table is as before and the hash stays empty.
        return {TableLoadStatus::ReadProblem, 0, 0};
    }
    // Taken over the raw bytes before they are split, so line endings and comment lines count too.
    result.sha256 = Sha256Hex(bytes);
    std::size_t lineNumber = 0;
    for (const std::string& line : SplitLines(bytes)) {
        ++lineNumber;
        try {
            // A comment line adds no row, so the count is taken from the table and not from the
            // lines.
            const std::size_t before = table.RowCount();
            LoadTableLine(table, line, key, prompter);
            result.rowsAdded += table.RowCount() - before;
        } catch (const std::exception&) {
            // Not Base64, deciphers to nothing, a refused key, a field out of
            // form, a coefficient that is no number (its own message first).
            WarnReadProblem(prompter, tablePath);
            result.status = TableLoadStatus::ReadProblem;
            // Counts comment lines as well: a row, a comment and then a bad line give failedLine 3
            // and rowsAdded 1.
            result.failedLine = lineNumber;
            break;
        }
    }
    // Adding rows leaves the first one added as current; this moves to the first in the active
    // order. It also runs after a failed line and does nothing on an empty table.
    table.MoveToFirst();
    return result;
}

TableLoadResult LoadEgsaTable(CoefTable& table, const std::filesystem::path& programFolder,
                              Prompter& prompter) {
    // Going through u8string makes the path read the name as UTF-8 on every platform, not in the
    // local code page.
    const auto tablePath = programFolder / std::filesystem::path(std::u8string(kTableFileName.begin(), kTableFileName.end()));
    std::error_code ec;
    // With the error code this form does not throw; a path that cannot be examined is reported as
    // not found.
    if (!std::filesystem::exists(tablePath, ec)) {
        WarnNotFound(prompter, tablePath);
        return {TableLoadStatus::FileMissing};
    }
    const auto keyPath = programFolder / std::filesystem::path(std::u8string(kTableKeyFileName.begin(), kTableKeyFileName.end()));
    // The key is read before any line of the table, so a missing or unusable key leaves the table
    // untouched.
    TableKeyFileReading reading = ReadTableKeyFile(keyPath);
    switch (reading.status) {
        case TableKeyStatus::Missing:
            WarnNotFound(prompter, keyPath);
            return {TableLoadStatus::KeyMissing};
        case TableKeyStatus::Unusable:
            Warn(prompter, "Το αρχείο κλειδιού του πίνακα συντελεστών δεν είναι έγκυρο:\r" + PathText(keyPath) + "!");
            return {TableLoadStatus::KeyUnusable};
        case TableKeyStatus::Ok:
            break;
    }
    const TableLoadResult result = LoadEgsaTableFile(table, tablePath, *reading.key, prompter);
    // A load that stopped early has had its warning and would differ in its row count anyway, so
    // it is not compared.
    if (result.status == TableLoadStatus::Loaded) {
        const std::string difference = TableRecordDifference(result, tablePath);
        if (!difference.empty())
            Warn(prompter, "Ο πίνακας συντελεστών διαφέρει από αυτόν που καταγράφηκε όταν φτιάχτηκε:\r" +
                               PathText(tablePath) + "\r" + difference +
                               "\rΑν δεν εγκαταστάθηκε άλλος πίνακας σκόπιμα, το αρχείο έχει αλλοιωθεί.");
    }
    return result;
}

std::string TableRecordDifference(const TableLoadResult& loaded, const std::filesystem::path& tablePath) {
    if (!TableRecordsAvailable()) return {};
    const auto record = ReadTableRecord(TableRecordPath(tablePath));
    // A missing record is no proof of a sound table: said, not passed over.
    if (!record) return "there is no record " + PathText(TableRecordPath(tablePath));
    // The row count goes first, so when both differ the message names the rows and not the hash.
    if (loaded.rowsAdded != record->rows)
        return std::to_string(loaded.rowsAdded) + " rows, the record says " + std::to_string(record->rows);
    if (loaded.sha256 != record->sha256) return "SHA-256 " + loaded.sha256 + ", the record says " + record->sha256;
    return {};
}

}  // namespace tessaro
