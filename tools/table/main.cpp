// tessaro-table: makes the enciphered coefficient table file from a plain
// table, turns it back, and checks a table file against its key file. The
// key is read from the key file and never printed.
#include "core/prompter.h"
#include "data/system/command_line.h"
#include "data/system/output_file.h"
#include "data/system/path_text.h"
#include "data/table/coef_table.h"
#include "data/table/egsa_table_loader.h"
#include "data/table/table_key.h"
#include "data/table/table_record.h"
#include "data/text/text_file.h"
#include "tools/table/plain_table_codec.h"
#ifdef TESSARO_HAVE_AUDIT
#include "data/system/program_file.h"
#include "tools/table/table_audit.h"
#endif

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Goes to standard output with exit code 0 when help is asked for, and to standard error with exit
// code 2 when the words do not form a command.
const char* const kUsage =
    "usage: tessaro-table encode PLAIN_TABLE TABLE_FILE [--key KEY_FILE]\n"
    "       tessaro-table decode TABLE_FILE [PLAIN_TABLE] [--key KEY_FILE]\n"
    "       tessaro-table check TABLE_FILE [--key KEY_FILE]\n"
    "       tessaro-table audit [TABLE_FILE] [--key KEY_FILE] [--bound METRES]\n"
    "                           [--write-doubtful LIST [--notes NOTES]]\n"
    "The key file defaults to Egsa_Enc.Key beside TABLE_FILE. decode writes to\n"
    "standard output when no PLAIN_TABLE is given. audit compares every row with\n"
    "the geometric route it approximates, worst first (TABLE_FILE defaults to the\n"
    "Egsa_Enc.Dat beside this program; rows beyond --bound, 25 m unless given, are\n"
    "marked DOUBTFUL and --write-doubtful writes them as the programs' list).\n";

// Lets the codec and the loader report through the Prompter interface without ever waiting for a
// user, so the tool can run from a script. A question gets the declining answer: YesNo is answered
// No, and any set other than Ok and YesNo is answered Cancel.
class StderrPrompter : public tessaro::Prompter {
public:
    tessaro::Answer ShowMessage(const std::string& text, tessaro::IconKind, tessaro::ButtonSet buttons) override {
        // Works on a copy because a carriage return sent to a terminal moves the cursor back and
        // lets later text overwrite the line. Line feeds are kept, so a message of several lines
        // stays that way.
        std::string line = text;
        for (char& c : line)
            if (c == '\r') c = ' ';
        std::cerr << "tessaro-table: " << line << "\n";
        switch (buttons) {
            case tessaro::ButtonSet::Ok: return tessaro::Answer::Ok;
            case tessaro::ButtonSet::YesNo: return tessaro::Answer::No;
            default: return tessaro::Answer::Cancel;
        }
    }
    void ShowSystemDialog() override {}
};

// Returns 1 so that main can report and leave in one statement. Exit code 1 means the work failed,
// while 2 is kept for words that do not form a command.
int Fail(const std::string& message) {
    std::cerr << "tessaro-table: " << message << "\n";
    return 1;
}

// Reports the reason itself, so a caller that gets nullopt only has to stop. The value of Fail is
// dropped here because the exit code is the caller's business.
std::optional<tessaro::TableKey> ReadKey(const fs::path& keyFile) {
    auto reading = tessaro::ReadTableKeyFile(keyFile);
    switch (reading.status) {
        case tessaro::TableKeyStatus::Missing:
            Fail("no key file " + tessaro::PathText(keyFile));
            return std::nullopt;
        case tessaro::TableKeyStatus::Unusable:
            Fail("the key file " + tessaro::PathText(keyFile) + " holds no usable key (1 to 56 printable ASCII characters on one line)");
            return std::nullopt;
        case tessaro::TableKeyStatus::Ok:
            break;
    }
    return std::move(reading.key);
}

#ifdef TESSARO_HAVE_AUDIT
// The report on standard output; with --write-doubtful also the list.
int RunAudit(const tessaro::CoefTable& table, const fs::path& tableFile, const tessaro::AuditOptions& o) {
    // Rows without a readable origin are already gone at this point, so the report counts the
    // audited rows, not the rows loaded.
    const auto audits = tessaro::audit::AuditTable(tessaro::SheetsForAudit(table));
    tessaro::WriteAuditReport(audits, o.bound, std::cout);
    if (o.doubtfulList) {
        // The notes are read before the list is written, so the old contents are still there when
        // both options name one file. Without --notes the list is made with measured spreads
        // alone.
        const auto notes = o.notes ? tessaro::ParseDoubtfulSheets(tessaro::ReadFileBytes(*o.notes))
                                   : std::vector<tessaro::DoubtfulSheet>{};
        tessaro::WriteFileAtomically(*o.doubtfulList,
                                     tessaro::DoubtfulListText(audits, o.bound, notes, tableFile.filename().string()));
    }
    // Buffered output can fail as late as the flush, for example on a full disk. Flushing before
    // the stream is tested turns such a loss into exit code 1.
    std::cout.flush();
    return std::cout ? 0 : 1;
}
#endif

}  // namespace

// Sorts out the options, checks the shape of the command, refuses to overwrite the input, reads
// the key and only then touches a table. Each step relies on the ones before it: the later code
// indexes args without testing its size again.
int main(int argc, char** argv) {
    tessaro::PrepareConsoleStreams();
    // The program name is not among these words, since the first one left after the options is
    // taken as the command.
    const std::vector<std::string> given = tessaro::Utf8Arguments(argc, argv);
    std::vector<std::string> args;
    std::optional<fs::path> keyOption;
    for (std::size_t i = 0; i < given.size(); ++i) {
        const std::string& a = given[i];
        // Accepted before or after the command word, and a repeated --key replaces the earlier
        // one. Taking it out here keeps the word counts below free of it.
        if (a == "--key" && i + 1 < given.size()) {
            keyOption = tessaro::PathFromUtf8(given[++i]);
        } else if (a == "-h" || a == "--help") {
            // Acts as soon as it is met, so "encode a b --help" prints the usage and writes
            // nothing.
            std::cout << kUsage;
            return 0;
        } else {
            args.push_back(a);
        }
    }
    if (args.empty()) {
        std::cerr << kUsage;
        return 2;
    }
    const std::string command = args[0];
#ifdef TESSARO_HAVE_AUDIT
    tessaro::AuditOptions audit;
    if (command == "audit") {
        std::string problem;
        // Everything after the command word goes to the audit's own parser, which may get an empty
        // list; --key and its value have been removed already.
        if (!tessaro::ParseAuditOptions({args.begin() + 1, args.end()}, audit, problem)) {
            std::cerr << "tessaro-table: " << problem << "\n" << kUsage;
            return 2;
        }
        // Reduces the words to the command and one table path, so that audit passes the same count
        // check and path choice as check does. For example "audit T --bound 30" becomes "audit T",
        // with the bound kept in the audit options.
        args.resize(1);
        args.push_back(tessaro::PathText(audit.table ? *audit.table
                                                     : tessaro::ProgramFolderPath() / "Egsa_Enc.Dat"));
    }
#else
    if (command == "audit") return Fail("this build has no audit (it was built without PROJ)");
#endif
    // The counts include the command word: encode needs two paths, decode one or two, and check
    // and audit one.
    const bool known = (command == "encode" && args.size() == 3) ||
                       (command == "decode" && (args.size() == 2 || args.size() == 3)) ||
                       ((command == "check" || command == "audit") && args.size() == 2);
    if (!known) {
        std::cerr << kUsage;
        return 2;
    }
    // The enciphered file is the second path for encode and the first for the other commands. The
    // default key file is looked for beside it, so this choice also decides which key is used.
    const fs::path tableFile = tessaro::PathFromUtf8(command == "encode" ? args[2] : args[1]);
    // Writing would replace what is being read, under whatever name.
    if (command == "encode" || (command == "decode" && args.size() == 3)) {
        const fs::path input = tessaro::PathFromUtf8(args[1]), output = tessaro::PathFromUtf8(args[2]);
        if (tessaro::IsSameRegularFile(input, output))
            return Fail("the output " + tessaro::PathText(output) + " is the input file " + tessaro::PathText(input) +
                        "; nothing written");
    }
    // An explicit --key wins. A table given as a bare file name has an empty parent path, so its
    // key is then looked for in the current folder.
    const fs::path keyFile =
        keyOption ? *keyOption : tableFile.parent_path() / std::string(tessaro::kTableKeyFileName);
    // Every command needs the key, so it is read before any table is opened or written. ReadKey
    // has already said what was wrong.
    const auto key = ReadKey(keyFile);
    if (!key) return 1;

    StderrPrompter prompter;
    try {
        if (command == "encode") {
            // The whole table is enciphered in memory before anything is written, so a refused
            // line leaves an existing table file as it was.
            const std::string plain = tessaro::ReadFileBytes(tessaro::PathFromUtf8(args[1]));
            const std::string encoded = tessaro::EncodePlainTable(plain, *key, prompter);
            tessaro::WriteFileAtomically(tableFile, encoded);
            // The record beside it: what a later check compares against.
            if (tessaro::TableRecordsAvailable()) {
                // The row count and digest are taken by reading the new file back, so the record
                // describes what is on disk. If that fails the new table stays, but no record is
                // written for it.
                tessaro::CoefTable table;
                const auto loaded = tessaro::LoadEgsaTableFile(table, tableFile, *key, prompter);
                if (loaded.status != tessaro::TableLoadStatus::Loaded) return Fail("the written table does not read back");
                tessaro::WriteFileAtomically(tessaro::TableRecordPath(tableFile),
                                             tessaro::TableRecordText({loaded.rowsAdded, loaded.sha256}));
            }
            return 0;
        }
        if (command == "decode") {
            // Only a table that loads whole under this key is turned back:
            // under a wrong key every line deciphers to noise.
            tessaro::CoefTable table;
            // The load serves only as a test of the file and key. A file that loads without rows
            // is refused too, and the message then ends in "(no rows)" instead of a line number.
            const auto loaded = tessaro::LoadEgsaTableFile(table, tableFile, *key, prompter);
            if (loaded.status != tessaro::TableLoadStatus::Loaded || loaded.rowsAdded == 0)
                return Fail(tessaro::PathText(tableFile) + " does not decode to a table with the key in " +
                            tessaro::PathText(keyFile) +
                            (loaded.rowsAdded == 0 && loaded.status == tessaro::TableLoadStatus::Loaded
                                 ? std::string(" (no rows)")
                                 : " (line " + std::to_string(loaded.failedLine) + ")") +
                            "; nothing written");
            // Deciphers the file's text again, because the loaded table holds parsed rows and not
            // the lines they came from.
            const std::string plain = tessaro::DecodeTableFile(tessaro::ReadFileBytes(tableFile), *key);
            if (args.size() == 3)
                tessaro::WriteFileAtomically(tessaro::PathFromUtf8(args[2]), plain);
            else
                std::fwrite(plain.data(), 1, plain.size(), stdout);
            return 0;
        }
        // check: load the file exactly as the program does.
        if (!fs::is_regular_file(tableFile)) return Fail("no table file " + tessaro::PathText(tableFile));
        // Only check and audit get this far, as encode and decode have returned.
        tessaro::CoefTable table;
        const auto result = tessaro::LoadEgsaTableFile(table, tableFile, *key, prompter);
        if (result.status != tessaro::TableLoadStatus::Loaded)
            return Fail(tessaro::PathText(tableFile) + ": line " + std::to_string(result.failedLine) +
                        " does not read with the key in " + tessaro::PathText(keyFile) + " (" +
                        std::to_string(result.rowsAdded) + " rows before it)");
#ifdef TESSARO_HAVE_AUDIT
        // Leaves before the tests for rows and for a record, so an audit needs no record beside
        // the table.
        if (command == "audit") return RunAudit(table, tableFile, audit);
#endif
        if (result.rowsAdded == 0) return Fail(tessaro::PathText(tableFile) + ": no rows");
        const std::string difference = tessaro::TableRecordDifference(result, tableFile);
        // Any difference fails the check; this test only picks the wording. Where no record can be
        // read, the difference text is continued with "to check it against", and otherwise it is
        // given as a departure from the record.
        if (!difference.empty() && !tessaro::ReadTableRecord(tessaro::TableRecordPath(tableFile)))
            return Fail(tessaro::PathText(tableFile) + ": " + difference + " to check it against");
        if (!difference.empty())
            return Fail(tessaro::PathText(tableFile) + " differs from its record " +
                        tessaro::PathText(tessaro::TableRecordPath(tableFile)) + ": " + difference);
        std::cout << tessaro::PathText(tableFile) << ": " << result.rowsAdded << " rows, every line reads with the key in "
                  << tessaro::PathText(keyFile);
        // An empty difference does not show by itself that a record was read, so the message
        // mentions one only when it can be read.
        if (tessaro::ReadTableRecord(tessaro::TableRecordPath(tableFile)))
            std::cout << ", as recorded in " << tessaro::PathText(tessaro::TableRecordPath(tableFile));
        std::cout << "\n";
        return 0;
    } catch (const tessaro::PlainTableError& e) {
        return Fail(e.what());
    } catch (const tessaro::FileError& e) {
        // A FileError keeps path and reason apart, so the message is put together here. The
        // std::exception handler has to stay last, or it would take the errors meant for the
        // handlers above it.
        return Fail(tessaro::PathText(e.Path()) + ": " + e.Reason());
    } catch (const std::exception& e) {
        return Fail(e.what());
    }
}
